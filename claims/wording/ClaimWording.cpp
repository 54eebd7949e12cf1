// claims/wording/ClaimWording.cpp - the engine's set-up.
#include "claims/wording/ClaimWording.h"

#include <utility>

namespace {

// What EmbodimentText refers to until a caller sets one.
const std::u16string& NoEmbodiment() {
  static const std::u16string empty;
  return empty;
}

}  // namespace

ClaimWording::ClaimWording() : embodiment_(&NoEmbodiment()) {}

void ClaimWording::SetClaimsDoc(ClaimsDoc claims) { claims_ = std::move(claims); }

void ClaimWording::SetEmbodimentText(const std::u16string& text) { embodiment_ = &text; }

void ClaimWording::SetLog(InternalLog* log) { log_ = log; }
