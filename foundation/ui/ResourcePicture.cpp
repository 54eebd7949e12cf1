/*
 * Looks each picture up by its id and lets the PNG size decide: without one, nothing is added to
 * the drawn list and the size is 0 by 0.
 */
#include "foundation/ui/ResourcePicture.h"

#include "platform/ui/PngInfo.h"
#include "resources/pictures/PictureResources.h"

void DrawResourcePicture(HDC hdc, int resourceId, const RECT& rect) {
  if (!hdc) return;
  if (!platform::PngSize(FindPictureResource(resourceId))) return;
  hdc->drawn.push_back(platform::DrawnPicture{resourceId, rect});
}

void GetResourcePictureSize(int resourceId, long& width, long& height) {
  const auto size = platform::PngSize(FindPictureResource(resourceId));
  width = size ? size->cx : 0;
  height = size ? size->cy : 0;
}
