// foundation/ui/ResourcePicture.h - PNG pictures from the module's resources.
#pragma once

#include "platform/ui/DeviceContext.h"

/// Draws picture resource `resourceId` scaled into `rect` of `hdc`. A missing
/// resource, bytes that are not a PNG, or a null hdc draw nothing.
void DrawResourcePicture(HDC hdc, int resourceId, const RECT& rect);

/// The picture's size in pixels; 0 and 0 when it cannot be read.
void GetResourcePictureSize(int resourceId, long& width, long& height);
