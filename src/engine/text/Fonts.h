#pragma once

#include <filesystem>

#include "engine/text/TextStyle.h"

/// The typefaces and their glyph atlas. Main thread only.
namespace qv::Fonts {

/// Where the font files are; by default the baked assets. Tests point it elsewhere; the change drops every glyph.
void SetFolder(const std::filesystem::path& folder);

/// Physical pixels per screen pixel, so that glyphs are drawn sharp at the window's size. Drops every glyph.
void SetRasterScale(float scale);

/// Drops the faces and glyphs, freeing the atlas.
void Reset();

/// Whether the font of `weight` (or the fallback) has the character.
bool HasGlyph(FontWeight weight, char32_t character);

}  // namespace qv::Fonts
