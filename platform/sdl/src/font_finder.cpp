/*
 * Asks fontconfig for an installed font: first one of the requested family, then one that covers
 * Chinese, and throws if neither exists. Each attempt lists the faces that have the property, then
 * ranks just those.
 */
#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <optional>

#include "platform/sdl/handles.h"

namespace sdl {
namespace {

const FcChar8* utf8(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

/// The most ordinary installed face that has exactly this property. Matching alone would not do: it always answers with something.
std::optional<FontFile> faceWith(FcConfig* config, const char* property, const char* value) {
  const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), property, utf8(value));
  // The properties that the ranking below compares, besides the file and index that are returned:
  // a listed face carries no others.
  const Handle<FcObjectSet, FcObjectSetDestroy> properties(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_LANG, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_SCALABLE, nullptr));
  const Handle<FcFontSet, FcFontSetDestroy> faces(FcFontList(config, pattern.get(), properties.get()));
  if (!faces || faces->nfont == 0) return std::nullopt;

  // Only after the listing: these add fallback families and default values to the same pattern,
  // which as a filter would then turn away faces that do have the property.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcFontSet* candidates = faces.get();
  FcResult result{};
  const Handle<FcPattern, FcPatternDestroy> best(FcFontSetMatch(config, &candidates, 1, pattern.get(), &result));
  FcChar8* path = nullptr;
  if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(best.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

FontFile findFont(std::string_view family) {
  // A view need not end in a null, which `c_str()` guarantees.
  const std::string name(family);
  // A configuration that fails to load ends in the same error as finding no face.
  if (const Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()}) {
    if (auto file = faceWith(config.get(), FC_FAMILY, name.c_str())) return *file;
    if (auto file = faceWith(config.get(), FC_LANG, "zh-cn")) return *file;
  }
  throw std::runtime_error("no font for \"" + name + "\" and no Chinese font is installed (on Debian: fonts-wqy-microhei)");
}

}  // namespace sdl
