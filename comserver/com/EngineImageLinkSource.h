// comserver/com/EngineImageLinkSource.h - the image links chosen with the image paste engine.
//
//   GenerateHtml(kernel, source, type, withXml, EngineImageLinkSource(kernel));
//
// It sits with the COM module, which wires the HTML export to the figures'
// engine, so that neither feature includes the other.
// Each request runs the engine in its generator mode (figures/paste/
// ImagePasteEngine.h): a series in image-link mode, the output folder as
// the start folder, the heading kind fixed, absolute image paths, no page
// file and no closing messages; the answer is the page text, "" after a cancel.
#pragma once

#include "output/links/ImageLinkSource.h"

class KernelApi;

/// The source for the kernel object `k`, which must outlive it.
[[nodiscard]] ImageLinkSource EngineImageLinkSource(KernelApi& k);
