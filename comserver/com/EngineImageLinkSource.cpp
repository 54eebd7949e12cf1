// comserver/com/EngineImageLinkSource.cpp - the export's requests handed to the engine.
#include "comserver/com/EngineImageLinkSource.h"

#include <string>

#include "figures/paste/ImagePasteEngine.h"

// The returned lambda holds a reference to k, not a copy, and each request starts with an empty
// page text, so nothing carries over from an earlier run.
ImageLinkSource EngineImageLinkSource(KernelApi& k) {
  return [&k](const ImageLinkRequest& request) {
    std::u16string pageText;
    PasteImageFiles(k, true, true, request.startFolder, true, request.headingCode, request.helpFile,
                    request.helpTopic, pageText);
    return pageText;
  };
}
