/*
 * Turns rich-text labels into textures. Layout splits the text into lines of segments measured in
 * pixels, Rasterize blends the glyphs of that layout into one ARGB surface, and Get uploads the
 * surface and caches the texture under a key made of what shapes the picture. Measure and
 * FittedScale run the same Layout, so their sizes follow the wrapping and rounding of the drawn
 * label. Font faces are opened on demand from font bytes kept in memory and shared by the labels.
 * EndFrame advances the frame count that ages the cache and is the place where faces and textures
 * are dropped, so it belongs between frames, after the drawing is done.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/FileBytes.h"
#include "platform/render/RichText.h"
#include "platform/render/Text.h"

namespace tolm {

namespace {

constexpr int kMaxFonts = 48;         // open faces (style x size); more closes them all
constexpr uint64_t kKeepFrames = 30;  // a label not drawn for this long loses its texture
constexpr int kMaxPixels = 512;       // font size cap, pixels

// Scene units to whole font pixels: 28 units at 1.5 pixels per unit give 42. The lower bound keeps
// a tiny label from asking for a face of size 0.
int Pixels(float units, float ppu) {
  return std::clamp(static_cast<int>(std::lround(units * ppu)), 1, kMaxPixels);
}

int TextWidth(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Bytes of the character that starts at `i`, read from its lead byte: 0xC3 >> 5 is 0x6, so 2. A
// byte that cannot lead counts as 1, and a character cut off by the end of the string is clamped
// to what is left, so a caller stepping by this length moves forward and stays inside.
size_t Utf8Length(const std::string& s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

std::string TrimRight(const std::string& s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Words with the spaces that follow them; leading spaces are a piece of their own.
std::vector<std::string> Pieces(const std::string& text) {
  // "  ab cd " gives "  ", "ab " and "cd ". No piece is empty, which Layout relies on when it
  // looks at a piece's first character, and the pieces joined give the text back unchanged.
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == start) {
      while (i < text.size() && text[i] != ' ') ++i;
      while (i < text.size() && text[i] == ' ') ++i;
    }
    out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Straight-alpha "over" of an ARGB8888 glyph surface onto the ARGB8888 label image.
void Over(const SDL_Surface* src, std::vector<uint32_t>& dst, int dw, int dh, int ox, int oy) {
  for (int y = 0; y < src->h; ++y) {
    int dy = oy + y;
    // Parts of the glyph surface that fall outside the label image are clipped, here by row and
    // below by column.
    if (dy < 0 || dy >= dh) continue;
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                  y * src->pitch);
    for (int x = 0; x < src->w; ++x) {
      int dx = ox + x;
      if (dx < 0 || dx >= dw) continue;
      uint32_t s = row[x];
      uint32_t sa = s >> 24;
      if (sa == 0) continue;
      uint32_t& d = dst[static_cast<size_t>(dy) * dw + dx];
      uint32_t da = d >> 24;
      if (sa == 255 || da == 0) {
        d = s;
        continue;
      }
      // out = s + d * (1 - sa), colours weighted by their alpha, then un-weighted.
      uint32_t keep = da * (255 - sa) / 255;
      // At least `sa`, which is not 0 here, so the division below is sound. White at alpha 128
      // over opaque black: keep 127, oa 255, each channel (255 * 128 + 0) / 255 = 128.
      uint32_t oa = sa + keep;
      auto channel = [&](int shift) {
        uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        return ((sc * sa + dc * keep) / oa) << shift;
      };
      d = (oa << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace

// A label laid out in pixels: its lines of runs, the block (lines without outline) and the box of
// every glyph, outlines included, around the block's top-left corner.
struct TextSegment {
  // Both faces are borrowed from fonts_, and EndFrame may close them, so a layout must not be kept
  // beyond the frame.
  TTF_Font* font = nullptr;
  TTF_Font* outline = nullptr;
  int pixels = 0;
  Color color;
  std::string text;
  // `x` counts from the line's own left end until Layout's last pass adds the alignment shift;
  // `width` includes trailing spaces.
  int x = 0, width = 0;
};

struct TextLine {
  std::vector<TextSegment> segments;
  int basePixels = 0;  // font size of an empty line
  int width = 0;       // without trailing spaces
  int top = 0, height = 0, baseline = 0;
};

// The min and max values start at 0, so the glyph box takes in the block's top-left corner even
// when no glyph reaches it.
struct TextLayout {
  std::vector<TextLine> lines;
  int outline = 0;
  int blockWidth = 0, blockHeight = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// ok() looks at regular_ alone, so returning early here leaves it empty and turns the whole
// renderer off: Layout and Get then stop at once.
TextRenderer::TextRenderer(SDL_Renderer* renderer, const FontFiles& fonts)
    : renderer_(renderer), files_(fonts) {
  if (files_.regular.empty()) return;
  if (TTF_Init() != 0) {
    LogError("SDL_ttf cannot start: {}", TTF_GetError());
    return;
  }
  ttf_ = true;
  regular_ = ReadFileBytes(files_.regular);
  if (regular_.empty()) LogError("cannot read the font file {}", files_.regular.string());
}

// Textures belong to renderer_, which must still exist here. Faces are closed before TTF_Quit, and
// before the members that hold their font bytes go away.
TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.image.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttf_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(bool bold, int pixels, int outline) {
  // One number per face: pixels in the low 20 bits (Pixels caps them at 512), the outline from bit
  // 20, bold at bit 40. Bold at 30 pixels with outline 2 is 2^40 + 2 * 2^20 + 30.
  uint64_t key = (static_cast<uint64_t>(bold) << 40) | (static_cast<uint64_t>(outline) << 20) |
                 static_cast<uint64_t>(pixels);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // The bold file is read when a bold label first needs it.
  if (bold && !files_.syntheticBold && bold_.empty() && !bold_unreadable_) {
    bold_ = ReadFileBytes(files_.bold);
    bold_unreadable_ = bold_.empty();
    if (bold_unreadable_)
      LogError("cannot read the font file {}; emboldening the regular one", files_.bold.string());
  }
  bool own_bold = bold && !bold_.empty();
  const std::string& data = own_bold ? bold_ : regular_;
  // SDL reads straight from this memory without copying it, so regular_ and bold_ must not change
  // while a face made from them is open. The 1 passed below makes the face close `rw` itself.
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
  if (!font) {
    LogError("cannot open the font {}: {}", (own_bold ? files_.bold : files_.regular).string(),
             TTF_GetError());
    return nullptr;
  }
  if (bold && !own_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, font);
  return font;
}

// Works in three passes: break the runs into lines, give each line its height and baseline, then
// shift the segments for alignment, which needs the final block width. Returns false without
// fonts, for empty text, for a `ppu` that is not positive, or when a face cannot be opened; `out`
// may then be half filled.
bool TextRenderer::Layout(const Text& text, float ppu, TextLayout& out) {
  out = {};
  if (!ok() || text.text.empty() || !(ppu > 0)) return false;
  // Alpha is forced to opaque because the cache key in Get leaves the label's alpha out; baking it
  // in would let labels of different alpha share a wrong picture.
  const Color base{text.color.r, text.color.g, text.color.b, 255};
  std::vector<RichRun> runs = ParseRichText(text.text, base, text.fontSize);
  int& outline = out.outline;
  // At least one pixel, since 0 means no outline: 2 units at 0.1 pixels per unit round to 0 and
  // become 1. The wrap width below is held at 1 for the same reason.
  outline = text.outline ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * ppu))) : 0;
  int wrap =
      text.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(text.wrapWidth * ppu))) : 0;

  // ---- lines ----
  std::vector<TextLine>& lines = out.lines;
  lines.resize(1);
  lines[0].basePixels = Pixels(text.fontSize, ppu);
  int x = 0;
  auto new_line = [&](int base_pixels) {
    lines.emplace_back();
    lines.back().basePixels = base_pixels;
    x = 0;
  };
  // Adds a piece at the end of the last line, joining it to the segment before when face and
  // colour match. Comparing face pointers is enough because Font returns the same face for the
  // same style and size.
  auto append = [&](TTF_Font* font, TTF_Font* outline_font, int px, Color color,
                    const std::string& piece) {
    TextLine& line = lines.back();
    if (!line.segments.empty() && line.segments.back().font == font &&
        line.segments.back().color == color) {
      TextSegment& s = line.segments.back();
      s.text += piece;
      s.width = TextWidth(font, s.text);  // measured whole, so kerning across words counts
      x = s.x + s.width;
    } else {
      TextSegment s{font, outline_font, px, color, piece, x, TextWidth(font, piece)};
      x += s.width;
      line.segments.push_back(std::move(s));
    }
  };
  for (const RichRun& run : runs) {
    int px = Pixels(run.size, ppu);
    if (run.lineBreak) new_line(px);
    TTF_Font* font = Font(text.bold, px, 0);
    TTF_Font* outline_font = outline ? Font(text.bold, px, outline) : nullptr;
    if (!font || (outline && !outline_font)) return false;
    for (const std::string& piece : Pieces(run.text)) {
      if (!wrap) {
        append(font, outline_font, px, run.color, piece);
        continue;
      }
      // Fit is judged without trailing spaces, which may hang over the edge. With a wrap of 100
      // and x at 60, a word 40 wide plus a 10 wide space stays on the line; x becomes 110 and the
      // next word wraps.
      int trimmed = TextWidth(font, TrimRight(piece));
      if (x > 0 && x + trimmed > wrap) {
        new_line(px);
        if (piece.front() == ' ') continue;  // spaces at a wrap vanish
      }
      if (trimmed <= wrap) {
        append(font, outline_font, px, run.color, piece);
        continue;
      }
      // A word wider than the label breaks between characters.
      std::string part;
      for (size_t i = 0; i < piece.size();) {
        size_t n = Utf8Length(piece, i);
        std::string ch = piece.substr(i, n);
        // A word this long has already been moved to a fresh line above. With a wrap of 100 and
        // characters 30 wide, eight of them break as 3, 3 and 2. The second half of the test gives
        // a single character wider than the label a line to itself instead of leaving an empty
        // line before it.
        if (x + TextWidth(font, part + ch) > wrap && (x > 0 || !part.empty())) {
          if (!part.empty()) append(font, outline_font, px, run.color, part);
          part.clear();
          new_line(px);
        }
        part += ch;
        i += n;
      }
      if (!part.empty()) append(font, outline_font, px, run.color, part);
    }
  }

  // ---- vertical metrics ----
  int& block_w = out.blockWidth;
  int& block_h = out.blockHeight;
  int &min_y = out.minY, &max_y = out.maxY, &min_x = out.minX, &max_x = out.maxX;
  for (TextLine& line : lines) {
    int ascent = 0, descent = 0, pixels = line.basePixels;
    if (line.segments.empty()) {
      if (TTF_Font* f = Font(text.bold, pixels, 0)) {
        ascent = TTF_FontAscent(f);
        descent = -TTF_FontDescent(f);
      }
    }
    // The base size counts for empty lines only: a line holding just size 14 text in a size 28
    // label gets the height of size 14.
    if (!line.segments.empty()) pixels = 0;
    for (const TextSegment& s : line.segments) {
      pixels = std::max(pixels, s.pixels);
      ascent = std::max(ascent, TTF_FontAscent(s.font));
      descent = std::max(descent, -TTF_FontDescent(s.font));
    }
    line.top = block_h;
    line.height = std::max(1, static_cast<int>(std::lround(pixels * text.lineSpacing)));
    // Centres the tallest ascent plus descent in the line height. Size 40 at spacing 1.15 gives
    // height 46; with ascent 36 and descent 8 the baseline lies (46 - 44) / 2 + 36 = 37 below the
    // top. With tight spacing the difference is negative and glyphs reach beyond their line, which
    // is why the glyph box is tracked apart from the block.
    line.baseline = line.top + (line.height - (ascent + descent)) / 2 + ascent;
    block_h += line.height;
    if (!line.segments.empty()) {
      const TextSegment& last = line.segments.back();
      // Trailing spaces are left out so that they do not push a centred or right-aligned line to
      // the left.
      line.width = last.x + TextWidth(last.font, TrimRight(last.text));
    }
    block_w = std::max(block_w, line.width);
  }
  for (TextLine& line : lines) {
    int shift = text.align == TextAlign::Left    ? 0
                : text.align == TextAlign::Right ? block_w - line.width
                                                 : (block_w - line.width) / 2;
    for (TextSegment& s : line.segments) {
      s.x += shift;
      // Taken from the segment's own ascent, so different sizes on one line share the baseline.
      int top = line.baseline - TTF_FontAscent(s.font);
      min_x = std::min(min_x, s.x - outline);
      max_x = std::max(max_x, s.x + s.width + outline);
      min_y = std::min(min_y, top - outline);
      max_y = std::max(max_y, top + TTF_FontHeight(s.font) + outline);
    }
  }
  return max_x > min_x;  // false: only spaces
}

// The pivots are written only on success. They place the block's anchor point in the image: a
// centred block 200 wide with a 2 pixel outline starting at x 0 has min_x = -3, so pivot_x = 3 +
// 100 = 103.
SDL_Surface* TextRenderer::Rasterize(const Text& text, float ppu, float* pivot_x, float* pivot_y) {
  TextLayout layout;
  if (!Layout(text, ppu, layout)) return nullptr;
  const std::vector<TextLine>& lines = layout.lines;
  const int outline = layout.outline, block_w = layout.blockWidth, block_h = layout.blockHeight;
  // The image holds the layout box and every glyph, with a pixel to spare for antialiasing.
  int min_x = std::min(layout.minX, 0) - 1;
  int min_y = std::min(layout.minY, 0) - 1;
  int max_x = std::max(layout.maxX, block_w) + 1;
  int max_y = std::max(layout.maxY, block_h) + 1;
  int w = max_x - min_x, h = max_y - min_y;

  // ---- glyphs: every outline first, then the letters over them ----
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0);
  // Outlining segment by segment would let a later outline cover the edge of letters already
  // drawn. Without an outline pass 0 is skipped, as the segments then have no outline face.
  for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
    for (const TextLine& line : lines)
      for (const TextSegment& s : line.segments) {
        // Segments to the right keep their place, because their x was measured with these spaces
        // included.
        std::string shown = TrimRight(s.text);
        if (shown.empty()) continue;
        Color c = pass == 0 ? text.outlineColor : s.color;
        SDL_Color color{c.r, c.g, c.b, c.a};
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(pass == 0 ? s.outline : s.font, shown.c_str(), color);
        if (!glyphs) continue;
        SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? glyphs
                                : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
          // An outlined glyph surface is larger by the outline on each side, so it starts that
          // much further up and left to stay centred behind the letters.
          int off = pass == 0 ? outline : 0;
          Over(argb, pixels, w, h, s.x - off - min_x,
               line.baseline - TTF_FontAscent(s.font) - off - min_y);
          if (argb != glyphs) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(glyphs);
      }
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Copied row by row because the surface's pitch may be wider than w pixels.
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.data() + static_cast<size_t>(y) * w, w,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch));
  float ax = text.align == TextAlign::Left ? 0.0f : text.align == TextAlign::Right ? 1.0f : 0.5f;
  float ay = text.anchor == TextAnchor::Top      ? 0.0f
             : text.anchor == TextAnchor::Bottom ? 1.0f
                                                 : 0.5f;
  *pivot_x = static_cast<float>(-min_x) + ax * static_cast<float>(block_w);
  *pivot_y = static_cast<float>(-min_y) + ay * static_cast<float>(block_h);
  return out;
}

LabelSize TextRenderer::Measure(const Text& text, float ppu) {
  TextLayout layout;
  if (!Layout(text, ppu, layout)) return {};
  return {static_cast<float>(layout.blockWidth) / ppu, static_cast<float>(layout.blockHeight) / ppu,
          static_cast<int>(layout.lines.size())};
}

// A label of natural width 100 at scale 2 in a box 150 wide is drawn at 1.5; in a box 80 wide it
// stays at 1. Scales of 1 or less pass through without measuring, and a scale that is not positive
// counts as 1.
float TextRenderer::FittedScale(const Text& text, float ppu, float scale, Vec2 box) {
  if (!(scale > 0)) return 1;
  if (scale <= 1 || (box.x <= 0 && box.y <= 0)) return scale;
  // A larger text size grows the label only as far as its box allows, never below its own size.
  float grow = scale;
  LabelSize natural = Measure(text, ppu);
  if (box.x > 0 && natural.width > 0) grow = std::min(grow, box.x / natural.width);
  if (box.y > 0 && natural.height > 0) grow = std::min(grow, box.y / natural.height);
  return std::max(grow, 1.0f);
}

const TextImage* TextRenderer::Get(const Text& text, float ppu, float scale, Vec2 box) {
  if (!ok()) return nullptr;
  if (!(scale > 0)) scale = 1;
  const Color& c = text.color;
  const Color& o = text.outlineColor;
  // Whatever changes the picture must be in this key, or a label would keep a stale texture. The
  // text goes last, so a "|" inside it cannot be mistaken for a field border.
  std::string key = fmt::format(
      "{:.3f}|{}|{}|{}|{}|{}|{}|{:.2f}|{:02x}{:02x}{:02x}|{:02x}{:02x}{:02x}{:02x}|{:.2f}|"
      "{:.3f}|{}|{}|{}",
      ppu, text.fontSize, text.wrapWidth, static_cast<int>(text.align),
      static_cast<int>(text.anchor), text.bold, text.outline, text.lineSpacing, c.r, c.g, c.b, o.r,
      o.g, o.b, o.a, text.outlineWidth, scale, box.x, box.y, text.text);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    float grow = FittedScale(text, ppu, scale, box);
    Entry entry;
    // Rasterized `grow` times denser and placed at `ppu`: the whole layout, wrapping included,
    // comes out `grow` times larger and still one texel per pixel.
    SDL_Surface* surface = Rasterize(text, ppu * grow, &entry.image.pivotX, &entry.image.pivotY);
    if (surface) {
      entry.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.image.width = surface->w;
      entry.image.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.image.texture) {
        // Plain alpha blending fits the straight, not premultiplied, alpha that Over produces.
        SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
      }
    }
    // Stored even without a texture, so a label that shows nothing is not laid out again on every
    // call.
    it = cache_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  // Points into the cache: adding other labels does not move the entry, but EndFrame may erase it,
  // so callers should ask again each frame.
  return it->second.image.texture ? &it->second.image : nullptr;
}

void TextRenderer::EndFrame() {
  ++frame_;
  // Faces are closed only between frames: a layout holds them while it runs.
  if (fonts_.size() > kMaxFonts) {
    // Cached textures do not depend on the faces, and Font reopens a face from memory when it is
    // next needed.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  if (frame_ % kKeepFrames != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // The sweep runs every 30 frames, so an unused texture lives 31 to 60 frames: last drawn in
    // frame 29 it goes at 60, last drawn in frame 30 it goes at 90.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.image.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tolm
