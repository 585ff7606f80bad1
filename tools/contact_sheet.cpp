// Renders every SVG sprite under a folder, with its name and natural size, into one PNG sheet.
// It rasterizes through SDL2_image, the same rasterizer the game uses, so what it shows is what
// the game can draw. Usage: contact_sheet ART_DIR OUT.png [--cell N] [--columns N]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fontconfig picks the closest installed font for the pattern, so the path returned can belong to
// another family than the one asked for.
std::string FindFont() {
  std::string path;
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("NanumGothic"));
  // Both substitutions must run before FcFontMatch: they fill in the configured aliases and the
  // default properties that the matcher compares.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    // The string belongs to the match pattern, so it is copied into path before that pattern is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The natural size of an SVG is its width/height attributes (scene units of the 640 x 960 design).
SDL_Surface* Rasterize(const std::string& svg, int max_side, int* natural_w, int* natural_h) {
  // The stream reads the bytes of svg in place, so svg has to outlive it. This first pass is drawn
  // only to learn the natural size, which main prints under the sprite.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* natural = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!natural) return nullptr;
  *natural_w = natural->w;
  *natural_h = natural->h;
  SDL_FreeSurface(natural);
  // The smaller ratio keeps the proportions and fits both sides. With max_side 180, a 90 x 45
  // sprite has ratios 2 and 4, so it is drawn at 180 x 90; small art is enlarged as well.
  float scale = std::min(1.0f * max_side / *natural_w, 1.0f * max_side / *natural_h);
  // The first pass consumed its stream, so the second one starts from a new stream at the first
  // byte.
  rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // A very flat sprite would truncate to zero: 2000 x 4 at scale 0.09 gives a height of 0.36,
  // which is raised to 1.
  SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, std::max(1, int(*natural_w * scale)),
                                           std::max(1, int(*natural_h * scale)));
  SDL_RWclose(rw);
  return sized;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ART_DIR OUT.png [--cell N] [--columns N]\n", argv[0]);
    return 2;
  }
  fs::path dir = argv[1];
  std::string out = argv[2];
  int cell = 180, columns = 8;
  // Options are read in pairs. A last flag without a value is ignored, and an unknown flag is
  // skipped together with its value.
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--cell") cell = std::atoi(argv[i + 1]);
    if (flag == "--columns") columns = std::atoi(argv[i + 1]);
  }
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  // Sorting by stem mixes the subfolders into one list ordered by sprite name.
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.stem() < b.stem(); });
  if (files.empty()) {
    std::fprintf(stderr, "no SVG files under %s\n", dir.c_str());
    return 1;
  }
  // No subsystem is needed, because everything is drawn on surfaces in memory and no window opens.
  SDL_Init(0);
  TTF_Init();
  std::string font_path = FindFont();
  TTF_Font* font = TTF_OpenFont(font_path.c_str(), 13);
  if (!font) {
    std::fprintf(stderr, "font NanumGothic not found (install fonts-nanum)\n");
    return 1;
  }
  const int label_h = 34, pad = 6;
  const int cw = cell + 2 * pad, ch = cell + label_h + 2 * pad;
  // Rounds up so that a partly filled last row gets its space: 17 files in 8 columns give 24 / 8 =
  // 3 rows.
  int rows = int((files.size() + columns - 1) / columns);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 58, 96, 128, 255));
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    // Cells fill row by row. With the defaults a cell is 192 x 226, so file 10 starts at x 384, y
    // 226.
    int cx = int(i % columns) * cw, cy = int(i / columns) * ch;
    // Checkerboard shows transparency.
    for (int y = 0; y < cell; y += 12)
      for (int x = 0; x < cell; x += 12) {
        // The last squares are cut at the cell's edge: with a cell of 100, the square at x 96 is 4
        // wide.
        SDL_Rect r{cx + pad + x, cy + pad + y, std::min(12, cell - x), std::min(12, cell - y)};
        bool dark = ((x / 12) + (y / 12)) % 2;
        SDL_FillRect(sheet, &r, dark ? SDL_MapRGBA(sheet->format, 70, 110, 140, 255)
                                     : SDL_MapRGBA(sheet->format, 84, 124, 154, 255));
      }
    int nw = 0, nh = 0;
    std::string svg = ReadFile(files[i]);
    SDL_Surface* img = Rasterize(svg, cell, &nw, &nh);
    if (img) {
      // Neither side exceeds the cell, so the margins are not negative; a 180 x 90 image in a 180
      // cell moves down by 45.
      SDL_Rect dst{cx + pad + (cell - img->w) / 2, cy + pad + (cell - img->h) / 2, img->w, img->h};
      SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(img, nullptr, sheet, &dst);
      SDL_FreeSurface(img);
    } else {
      ++failures;
      std::fprintf(stderr, "cannot rasterize %s: %s\n", files[i].c_str(), IMG_GetError());
    }
    std::string label = files[i].stem().string();
    // The surface is already freed here; its pointer is only tested for null to tell success from
    // failure.
    std::string size = img ? std::to_string(nw) + " x " + std::to_string(nh) : "FAILED";
    SDL_Color white{255, 255, 255, 255};
    for (int line = 0; line < 2; ++line) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, line == 0 ? label.c_str() : size.c_str(), white);
      if (!text) continue;
      SDL_Rect dst{cx + pad, cy + pad + cell + 2 + line * 15, text->w, text->h};
      SDL_BlitSurface(text, nullptr, sheet, &dst);
      SDL_FreeSurface(text);
    }
  }
  if (IMG_SavePNG(sheet, out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%zu sprites -> %s (%d failed)\n", files.size(), out.c_str(), failures);
  // A sheet with failed sprites is still written, but the exit code tells a calling script about
  // them.
  return failures ? 1 : 0;
}
