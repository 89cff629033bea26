#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Utf8.h"
#include "engine/ui/FontMetrics.h"

namespace Motor {

namespace {

#ifndef SKARVO_DEFAULT_FONT
#define SKARVO_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef SKARVO_FALLBACK_FONT
#define SKARVO_FALLBACK_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
#endif

// The pointer id the left mouse button has as a touch; real touches come after it.
constexpr int kMouseFinger = 0;
constexpr int kMaxFontPixels = 512;
// Textures not drawn for this many frames are released.
constexpr long kTextureIdleFrames = 600;
constexpr std::size_t kMaxGlyphs = 8192;
constexpr std::size_t kMaxLines = 4096;
// Lines of text not drawn for this many frames are released (a changing timer leaves one a second).
constexpr long kLineIdleFrames = 60;
constexpr std::size_t kMaxAdvances = 65536;

bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

Color Times(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

std::optional<KeyCode> MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_q:
        return KeyCode::Q;
    case SDLK_x:
        return KeyCode::X;
    case SDLK_z:
        return KeyCode::Z;
    default:
        return std::nullopt;
    }
}

SDL_Keycode UnmapKey(int key) {
    switch (static_cast<KeyCode>(key)) {
    case KeyCode::Escape:
        return SDLK_ESCAPE;
    case KeyCode::Return:
        return SDLK_RETURN;
    case KeyCode::Space:
        return SDLK_SPACE;
    case KeyCode::Backspace:
        return SDLK_BACKSPACE;
    case KeyCode::Tab:
        return SDLK_TAB;
    case KeyCode::Q:
        return SDLK_q;
    case KeyCode::X:
        return SDLK_x;
    case KeyCode::Z:
        return SDLK_z;
    default:
        return SDLK_UNKNOWN;
    }
}

int MouseButton(Uint8 sdl) {
    switch (sdl) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

struct Glyph {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int advance = 0;
    int top = 0; // where the picture's top sits below the line's top (a fallback font's ascent differs)
};

// A texture as drawn, with its pixels (RGBA, rows from the top) where the window reads them itself.
struct TextureView {
    SDL_Texture* texture = nullptr;
    const std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

struct CachedTexture {
    std::weak_ptr<const Texture2D> owner;
    TextureView plain;
    TextureView grey;
    long lastUsed = 0;
};

// An axis-aligned rectangle of one colour, in whole window pixels as the software renderer rasterises it
// (corners cut to whole pixels; the pixels whose centres lie inside), with its texels (whole texels, the
// last row and column one short, as the renderer interpolates them).
struct PixelQuad {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    SDL_Color color{};
};

// The software renderer's own rules for drawing a quad of two triangles, done in one pass: the pixels of
// the rectangle, each texel chosen as its triangle interpolation chooses it, tinted and blended with the
// renderer's exact integer arithmetic. Only for 32-bit targets of 8-bit channels.
bool DirectTarget(const SDL_Surface* s) {
    return s != nullptr && !SDL_MUSTLOCK(s) && s->format->BytesPerPixel == 4 && s->format->Rloss == 0 &&
           s->format->Gloss == 0 && s->format->Bloss == 0 && (s->format->Amask == 0 || s->format->Aloss == 0);
}

// a * b / 255 for bytes, the renderer's rounding down, as a table.
const std::uint8_t* Times255() {
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> t(256 * 256);
        for (Uint32 a = 0; a < 256; ++a)
            for (Uint32 b = 0; b < 256; ++b)
                t[a * 256 + b] = static_cast<std::uint8_t>(a * b / 255);
        return t;
    }();
    return table.data();
}

// A 32-bit target's channel layout as its format gives it, read once per quad.
struct AnyLayout {
    Uint32 rShift, gShift, bShift, aShift, rMask, gMask, bMask, aMask;
    explicit AnyLayout(const SDL_PixelFormat& f)
        : rShift(f.Rshift), gShift(f.Gshift), bShift(f.Bshift), aShift(f.Ashift), rMask(f.Rmask),
          gMask(f.Gmask), bMask(f.Bmask), aMask(f.Amask) {}
};
// The layouts a window's surface has in practice, fixed at compile time (the shifts become constants).
template <Uint32 AlphaMask> struct XrgbLayout {
    static constexpr Uint32 rShift = 16, gShift = 8, bShift = 0, aShift = AlphaMask != 0 ? 24 : 0;
    static constexpr Uint32 rMask = 0x00FF0000, gMask = 0x0000FF00, bMask = 0x000000FF, aMask = AlphaMask;
};

// The rows of a textured quad onto a target of layout `f`: each pixel's texel picked through `column`
// (its byte offset in a row) and the row's texel row, tinted and faded by the tables, blended as the
// renderer blends.
template <class Layout>
void BlitRows(const Layout& f, SDL_Surface* target, const SDL_Rect& out, const PixelQuad& q,
              const TextureView& t, const int* column) {
    const Uint32 cr = q.color.r, cg = q.color.g, cb = q.color.b, ca = q.color.a;
    const bool tint = cr != 255 || cg != 255 || cb != 255, fade = ca != 255;
    const long long h2 = 2LL * (q.y1 - q.y0);
    const std::uint8_t* times = Times255();
    const std::uint8_t *byR = times + cr * 256, *byG = times + cg * 256, *byB = times + cb * 256,
                       *byA = times + ca * 256;
    const Uint32 rShift = f.rShift, gShift = f.gShift, bShift = f.bShift, aShift = f.aShift;
    const Uint32 rMask = f.rMask, gMask = f.gMask, bMask = f.bMask, aMask = f.aMask;
    const Uint32 opaque = aMask != 0 ? Uint32{255} << aShift : 0;
    // A row of the same texel row as the one above, which covered all its pixels, is a copy of it (a
    // picture drawn larger than its texture, the ground most of all).
    int previousV = -1;
    bool previousCovered = false;
    const Uint32* previous = nullptr;
    for (int y = 0; y < out.h; ++y) {
        const int v = q.v0 + static_cast<int>((q.v1 - q.v0) * (2LL * (out.y + y - q.y0) + 1) / h2);
        const std::uint8_t* row = t.pixels + static_cast<std::ptrdiff_t>(v) * t.pitch;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(out.y + y) * target->pitch) +
                  out.x;
        if (v == previousV && previousCovered) {
            std::memcpy(d, previous, static_cast<std::size_t>(out.w) * sizeof(Uint32));
            previous = d;
            continue;
        }
        previousV = v;
        previous = d;
        bool covered = true;
        for (int x = 0; x < out.w; ++x, ++d) {
            const std::uint8_t* p = row + column[x];
            // The texel's bytes (red first) in one read.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            Uint32 texel;
            std::memcpy(&texel, p, sizeof texel);
#else
            const Uint32 texel = Uint32{p[0]} | Uint32{p[1]} << 8 | Uint32{p[2]} << 16 | Uint32{p[3]} << 24;
#endif
            Uint32 sa = texel >> 24;
            if (fade) sa = byA[sa];
            if (sa == 0) { // leaves the pixel as it is
                covered = false;
                continue;
            }
            Uint32 sr = texel & 0xFF, sg = texel >> 8 & 0xFF, sb = texel >> 16 & 0xFF;
            if (tint) sr = byR[sr], sg = byG[sg], sb = byB[sb];
            if (sa == 255) {
                *d = sr << rShift | sg << gShift | sb << bShift | opaque;
                continue;
            }
            covered = false;
            const Uint32 px = *d;
            const std::uint8_t *bySa = times + sa * 256, *byRest = times + (255 - sa) * 256;
            const Uint32 dr = (px & rMask) >> rShift, dg = (px & gMask) >> gShift,
                         db = (px & bMask) >> bShift;
            Uint32 result = (bySa[sr] + Uint32{byRest[dr]}) << rShift |
                            (bySa[sg] + Uint32{byRest[dg]}) << gShift |
                            (bySa[sb] + Uint32{byRest[db]}) << bShift;
            if (aMask != 0) result |= (sa + Uint32{byRest[(px & aMask) >> aShift]}) << aShift;
            *d = result;
        }
        previousCovered = covered;
    }
}

// The rows of `out` through the layout the target has (the common 32-bit ones with fixed shifts).
void BlitRowsOf(SDL_Surface* target, const SDL_Rect& out, const PixelQuad& q, const TextureView& t,
                const int* columns) {
    const SDL_PixelFormat& f = *target->format;
    const bool xrgb = f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 && f.Bmask == 0x000000FF;
    if (xrgb && f.Amask == 0)
        BlitRows(XrgbLayout<0>{}, target, out, q, t, columns);
    else if (xrgb && f.Amask == 0xFF000000)
        BlitRows(XrgbLayout<0xFF000000>{}, target, out, q, t, columns);
    else
        BlitRows(AnyLayout(f), target, out, q, t, columns);
}

// A textured quad as the renderer's general triangle blit draws it (blended, tinted by a uniform colour).
void BlitQuad(SDL_Surface* target, const SDL_Rect& clip, const PixelQuad& q, const TextureView& t,
              std::vector<int>& columns) {
    SDL_Rect area{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, out;
    if (!SDL_IntersectRect(&area, &clip, &out)) return;
    const long long w2 = 2LL * (q.x1 - q.x0);
    columns.resize(static_cast<std::size_t>(out.w));
    for (int x = 0; x < out.w; ++x)
        columns[static_cast<std::size_t>(x)] =
            4 * (q.u0 + static_cast<int>((q.u1 - q.u0) * (2LL * (out.x + x - q.x0) + 1) / w2));
    BlitRowsOf(target, out, q, t, columns.data());
}

// A picture lying on the ground under a perspective camera, cut to the view: an upright rectangle on the
// screen whose top and bottom edges each run along one texel row, its texture narrowing towards the far
// edge. The renderer would walk each of its two triangles' boxes with a blend per pixel, and bend the
// picture along the diagonal; it is drawn here a row at a time, as the ground's own geometry gives it: a
// screen row is a line of one depth, so its texels are spread evenly between its two ends, and the row's
// depth goes with the texture's width of the row (what the view holds widens with the distance), so the
// texel row and the two ends are taken over that depth, not in straight proportion down the screen.
struct FloorQuad {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // In texels: the rows of the top and bottom edges, the columns of the four corners.
    float vTop = 0, vBottom = 0;
    float uTopLeft = 0, uTopRight = 0, uBottomLeft = 0, uBottomRight = 0;
    SDL_Color color{};
};

void BlitFloor(SDL_Surface* target, const SDL_Rect& clip, const FloorQuad& f, const TextureView& t,
               std::vector<int>& columns) {
    SDL_Rect area{f.x0, f.y0, f.x1 - f.x0, f.y1 - f.y0}, out;
    if (!SDL_IntersectRect(&area, &clip, &out)) return;
    columns.resize(static_cast<std::size_t>(out.w));
    const float height = static_cast<float>(f.y1 - f.y0), width = static_cast<float>(f.x1 - f.x0);
    // The inverse widths go straight down the screen, and so does each texel place over its row's width.
    const float top = 1.0f / (f.uTopRight - f.uTopLeft), bottom = 1.0f / (f.uBottomRight - f.uBottomLeft);
    const auto over = [&](float atTop, float atBottom, float s, float inverse) {
        return (atTop * top + (atBottom * bottom - atTop * top) * s) / inverse;
    };
    PixelQuad row;
    row.x0 = f.x0, row.x1 = f.x1, row.color = f.color;
    for (int y = 0; y < out.h; ++y) {
        const float s = (static_cast<float>(out.y + y - f.y0) + 0.5f) / height;
        const float inverse = top + (bottom - top) * s;
        const int v = std::clamp(static_cast<int>(over(f.vTop, f.vBottom, s, inverse)), 0, t.height - 1);
        const float left = over(f.uTopLeft, f.uBottomLeft, s, inverse);
        const float right = over(f.uTopRight, f.uBottomRight, s, inverse);
        const float step = (right - left) / width;
        const float u = left + (static_cast<float>(out.x - f.x0) + 0.5f) * step;
        for (int x = 0; x < out.w; ++x)
            columns[static_cast<std::size_t>(x)] =
                4 * std::clamp(static_cast<int>(u + step * static_cast<float>(x)), 0, t.width - 1);
        row.y0 = out.y + y, row.y1 = row.y0 + 1, row.v0 = row.v1 = v;
        BlitRowsOf(target, SDL_Rect{out.x, out.y + y, out.w, 1}, row, t, columns.data());
    }
}

// A plain quad as the renderer fills a blended triangle: the colour in a 32-bit ARGB picture blended onto
// the target by the per-pixel alpha blit it chooses for that pair of formats on x86-64 (8-bit lanes,
// products shifted by 8, opaque pixels copied).
bool FillBlendsLikeTheRenderer(const SDL_Surface* target) {
#if defined(__x86_64__)
    const SDL_PixelFormat& f = *target->format;
    return f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 && f.Bmask == 0x000000FF && SDL_HasMMX() &&
           !SDL_Has3DNow();
#else
    (void)target;
    return false;
#endif
}

void FillQuad(SDL_Surface* target, const SDL_Rect& clip, const PixelQuad& q) {
    SDL_Rect area{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, out;
    if (!SDL_IntersectRect(&area, &clip, &out)) return;
    const Uint32 a = q.color.a;
    if (a == 0) return;
    const Uint32 s = a << 24 | Uint32{q.color.r} << 16 | Uint32{q.color.g} << 8 | q.color.b;
    // Each lane: (source * alpha) >> 8 + (target * (255 - alpha)) >> 8, the alpha lane's source times 255.
    const std::uint64_t rest = 255 - a;
    const Uint32 own = ((a * 255) >> 8) << 24 | ((Uint32{q.color.r} * a) >> 8) << 16 |
                       ((Uint32{q.color.g} * a) >> 8) << 8 | ((Uint32{q.color.b} * a) >> 8);
    for (int y = 0; y < out.h; ++y) {
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(out.y + y) * target->pitch) +
                  out.x;
        if (a == 255) {
            std::fill(d, d + out.w, s);
            continue;
        }
        // Two lanes at a time, 16 bits apart (the products fit, the sums stay under 255).
        for (int x = 0; x < out.w; ++x, ++d) {
            const std::uint64_t px = *d;
            const std::uint64_t rb = (((px & 0x00FF00FF) * rest) >> 8) & 0x00FF00FF;
            const std::uint64_t ag = ((((px >> 8) & 0x00FF00FF) * rest) >> 8) & 0x00FF00FF;
            *d = static_cast<Uint32>(own + (rb | ag << 8));
        }
    }
}

// A convex four-cornered band of a line's segment, of one colour, in window pixels.
struct Band {
    SDL_FPoint corner[4];
    SDL_Color color{};
};

// The six vertices as a line's segment makes them (first corner, second, third; first, third, fourth),
// untextured, of one colour, not too large to be a line: the band.
bool BandOf(const SDL_Vertex* v, Band& out) {
    const auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
               a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
    };
    if (!same(v[3], v[0]) || !same(v[4], v[2])) return false;
    const SDL_Vertex* corners[4] = {&v[0], &v[1], &v[2], &v[5]};
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& c = *corners[i];
        if (c.color.r != v[0].color.r || c.color.g != v[0].color.g || c.color.b != v[0].color.b ||
            c.color.a != v[0].color.a)
            return false;
        if (!std::isfinite(c.position.x) || !std::isfinite(c.position.y) || std::fabs(c.position.x) > 1e6f ||
            std::fabs(c.position.y) > 1e6f)
            return false;
        out.corner[i] = c.position;
    }
    // Convex, its corners in turn (either way round): every turn the same way.
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint &a = out.corner[i], &b = out.corner[(i + 1) % 4], &c = out.corner[(i + 2) % 4];
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (turn == 0.0f) continue;
        if (sign == 0.0f)
            sign = turn;
        else if ((turn > 0.0f) != (sign > 0.0f))
            return false;
    }
    if (sign == 0.0f) return false;
    out.color = v[0].color;
    return true;
}

// The band's pixels (those whose centres lie inside it), blended as FillQuad blends.
void FillBand(SDL_Surface* target, const SDL_Rect& clip, const Band& b) {
    const Uint32 a = b.color.a;
    if (a == 0 || clip.w <= 0 || clip.h <= 0) return;
    float top = b.corner[0].y, bottom = top;
    for (const SDL_FPoint& p : b.corner)
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(top))),
              y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom)));
    const Uint32 s = a << 24 | Uint32{b.color.r} << 16 | Uint32{b.color.g} << 8 | b.color.b;
    const std::uint64_t rest = 255 - a;
    const Uint32 own = ((a * 255) >> 8) << 24 | ((Uint32{b.color.r} * a) >> 8) << 16 |
                       ((Uint32{b.color.g} * a) >> 8) << 8 | ((Uint32{b.color.b} * a) >> 8);
    for (int y = y0; y < y1; ++y) {
        // Where the row's centre line crosses the band's sides.
        const float cy = static_cast<float>(y) + 0.5f;
        float left = 0.0f, right = 0.0f;
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint &p = b.corner[i], &q = b.corner[(i + 1) % 4];
            if ((p.y <= cy) == (q.y <= cy)) continue; // this side does not cross the row
            const float x = p.x + (q.x - p.x) * (cy - p.y) / (q.y - p.y);
            if (!any)
                left = right = x, any = true;
            else
                left = std::min(left, x), right = std::max(right, x);
        }
        if (!any) continue;
        // Pixels whose centres lie from the left side up to the right one.
        const int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right - 0.5f)));
        if (x1 <= x0) continue;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target->pitch) +
                  x0;
        if (a == 255) {
            std::fill(d, d + (x1 - x0), s);
            continue;
        }
        for (int x = x0; x < x1; ++x, ++d) {
            const std::uint64_t px = *d;
            const std::uint64_t rb = (((px & 0x00FF00FF) * rest) >> 8) & 0x00FF00FF;
            const std::uint64_t ag = ((((px >> 8) & 0x00FF00FF) * rest) >> 8) & 0x00FF00FF;
            *d = static_cast<Uint32>(own + (rb | ag << 8));
        }
    }
}

} // namespace

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string fontPath;
    std::map<int, TTF_Font*> fonts;
    // The fallback font: its file, the face of the collection that holds Korean, its sizes.
    std::string fallbackPath;
    long fallbackFace = 0;
    bool fallbackMissing = false;
    std::map<int, TTF_Font*> fallbackFonts;
    std::map<std::pair<int, char32_t>, int> advances;
    std::shared_ptr<IFontMetrics> metrics;
    float metricsScale = 0.0f;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::map<const Texture2D*, CachedTexture> textures;
    long frame = 0;
    int drawCalls = 0;
    bool closed = false;
    bool minimized = false;
    // Releases of a touch that began in the same frame, applied at the next pump.
    std::vector<int> pendingEnds;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = kMouseFinger + 1;

    // The batch of triangles being gathered.
    std::vector<SDL_Vertex> batch;
    SDL_Texture* batchTexture = nullptr;
    // Software drawing: the window's picture, where the window draws axis-aligned quads itself (null when
    // the renderer draws everything), and the clip rectangle in force.
    bool software = false;
    SDL_Surface* target = nullptr;
    SDL_Rect targetClip{};
    bool targetDirty = false; // the renderer has drawn since the window last drew itself
    // The texture of the run of quads the window is drawing itself (counted as one draw call).
    bool inRun = false;
    SDL_Texture* runTexture = nullptr;
    std::vector<int> columns;

    ~State() {
        ReleaseLines(-1);
        for (auto& [key, glyph] : glyphs)
            if (glyph.texture != nullptr) SDL_DestroyTexture(glyph.texture);
        for (auto& [key, t] : textures) {
            if (t.plain.texture != nullptr) SDL_DestroyTexture(t.plain.texture);
            if (t.grey.texture != nullptr) SDL_DestroyTexture(t.grey.texture);
        }
        for (auto& [size, font] : fonts)
            TTF_CloseFont(font);
        for (auto& [size, font] : fallbackFonts)
            if (font != nullptr) TTF_CloseFont(font);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last user of SDL also lets go of what it keeps for the whole process (its bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    int OutputWidth() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return w;
    }
    int OutputHeight() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }

    // Screen pixels per window pixel, and where the screen's top left sits in the window.
    void Fit(float& scale, float& offX, float& offY) const {
        const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
        const float ow = static_cast<float>(OutputWidth()), oh = static_cast<float>(OutputHeight());
        scale = std::min(ow / sw, oh / sh);
        offX = (ow - sw * scale) * 0.5f;
        offY = (oh - sh * scale) * 0.5f;
    }

    Vector2 ToWindow(Vector2 screen) const {
        float scale, offX, offY;
        Fit(scale, offX, offY);
        return Vector2(offX + screen.x * scale,
                       offY + (static_cast<float>(Screen::height()) - screen.y) * scale);
    }

    Vector2 ToScreen(Vector2 window) const {
        float scale, offX, offY;
        Fit(scale, offX, offY);
        if (scale <= 0.0f) return Vector2();
        // Mouse events come in window points; the drawable may be larger (a high-density display).
        int ww = 0, wh = 0;
        SDL_GetWindowSize(this->window, &ww, &wh);
        const float px = ww > 0 ? static_cast<float>(OutputWidth()) / static_cast<float>(ww) : 1.0f;
        const float py = wh > 0 ? static_cast<float>(OutputHeight()) / static_cast<float>(wh) : 1.0f;
        return Vector2((window.x * px - offX) / scale,
                       static_cast<float>(Screen::height()) - (window.y * py - offY) / scale);
    }

    SDL_Rect ScreenArea() const {
        float scale, offX, offY;
        Fit(scale, offX, offY);
        return SDL_Rect{static_cast<int>(std::lround(offX)), static_cast<int>(std::lround(offY)),
                        static_cast<int>(std::lround(static_cast<float>(Screen::width()) * scale)),
                        static_cast<int>(std::lround(static_cast<float>(Screen::height()) * scale))};
    }

    TTF_Font* Font(int pixels) {
        pixels = std::clamp(pixels, 1, kMaxFontPixels);
        if (auto it = fonts.find(pixels); it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixels);
        if (font == nullptr)
            Debug::LogError(std::string("SdlWindow: font ") + fontPath + ": " + TTF_GetError());
        else
            TTF_SetFontKerning(font, 0); // a line is as wide as its characters' advances, as measured
        fonts.emplace(pixels, font);
        return font;
    }

    TTF_Font* Fallback(int pixels) {
        if (fallbackMissing || fallbackPath.empty()) return nullptr;
        pixels = std::clamp(pixels, 1, kMaxFontPixels);
        if (auto it = fallbackFonts.find(pixels); it != fallbackFonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(fallbackPath.c_str(), pixels, fallbackFace);
        if (font == nullptr) {
            Debug::LogWarning(std::string("SdlWindow: fallback font ") + fallbackPath + ": " +
                              TTF_GetError() + "; characters the main font lacks show the replacement mark");
            fallbackMissing = true;
            return nullptr;
        }
        TTF_SetFontKerning(font, 0);
        fallbackFonts.emplace(pixels, font);
        return font;
    }

    // The collection's face for Korean (its family name ends in "KR"), else its first.
    void ChooseFallbackFace() {
        TTF_Font* first = TTF_OpenFontIndex(fallbackPath.c_str(), 14, 0);
        if (first == nullptr) return;
        const long faces = TTF_FontFaces(first);
        TTF_CloseFont(first);
        for (long face = 0; face < std::min(faces, 32L); ++face) {
            TTF_Font* f = TTF_OpenFontIndex(fallbackPath.c_str(), 14, face);
            if (f == nullptr) continue;
            const char* family = TTF_FontFaceFamilyName(f);
            const std::string name = family != nullptr ? family : "";
            TTF_CloseFont(f);
            if (name.size() >= 2 && name.compare(name.size() - 2, 2, "KR") == 0) {
                fallbackFace = face;
                return;
            }
        }
    }

    // The font that draws `cp` at `pixels`: the main one, or the fallback where only it has the character;
    // `cp` becomes the replacement mark where neither has it.
    TTF_Font* FontFor(int pixels, char32_t& cp) {
        TTF_Font* main = Font(pixels);
        if (main == nullptr || cp == U'\n' || TTF_GlyphIsProvided32(main, cp)) return main;
        if (TTF_Font* other = Fallback(pixels); other != nullptr && TTF_GlyphIsProvided32(other, cp))
            return other;
        cp = 0xFFFD;
        return main;
    }

    // The advance of `cp` at `pixels` window pixels, as drawn.
    int AdvanceOf(int pixels, char32_t cp) {
        const auto key = std::make_pair(pixels, cp);
        if (auto it = advances.find(key); it != advances.end()) return it->second;
        if (advances.size() >= kMaxAdvances) advances.clear();
        int advance = 0, minx, maxx, miny, maxy;
        char32_t shown = cp;
        if (TTF_Font* font = FontFor(pixels, shown))
            if (TTF_GlyphMetrics32(font, static_cast<Uint32>(shown), &minx, &maxx, &miny, &maxy, &advance) !=
                0)
                advance = 0;
        return advances.emplace(key, advance).first->second;
    }

    const Glyph& GlyphOf(int pixels, char32_t cp) {
        const auto key = std::make_pair(pixels, cp);
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        if (glyphs.size() >= kMaxGlyphs) ReleaseGlyphs(); // many sizes and scripts: start the cache again
        Glyph g;
        char32_t shown = cp;
        if (TTF_Font* font = FontFor(pixels, shown)) {
            int minx, maxx, miny, maxy, advance = 0;
            const auto ch = static_cast<Uint32>(shown);
            if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255})) {
                g.texture = SDL_CreateTextureFromSurface(renderer, s);
                g.width = s->w;
                g.height = s->h;
                g.top = TTF_FontAscent(Font(pixels)) - TTF_FontAscent(font);
                SDL_FreeSurface(s);
                if (g.texture != nullptr) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            }
        }
        return glyphs.emplace(key, g).first->second;
    }

    struct LineTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int top = 0; // where the texture's top sits below the line's top (negative: above it)
        long lastUsed = 0;
    };
    std::map<std::pair<int, std::u32string>, LineTexture> lineTextures;

    // A line of text in one colour as one white texture (tinted when drawn), kept while it is drawn. Runs
    // of characters the main font lacks are drawn with the fallback font, on the main font's baseline.
    const LineTexture& LineOf(int pixels, const std::u32string& line) {
        auto key = std::make_pair(pixels, line);
        if (auto it = lineTextures.find(key); it != lineTextures.end()) {
            it->second.lastUsed = frame;
            return it->second;
        }
        if (lineTextures.size() >= kMaxLines) ReleaseLines(-1);
        TTF_Font* main = Font(pixels);
        struct Run {
            TTF_Font* font;
            std::string utf8;
        };
        std::vector<Run> runs;
        for (char32_t c : line) {
            TTF_Font* font = FontFor(pixels, c);
            if (runs.empty() || runs.back().font != font) runs.push_back(Run{font, {}});
            Motor::AppendUtf8(runs.back().utf8, c);
        }
        LineTexture t;
        t.lastUsed = frame;
        std::vector<std::pair<SDL_Surface*, int>> pieces; // each run's picture and its font's ascent
        int width = 0, ascent = main != nullptr ? TTF_FontAscent(main) : 0, descent = 0;
        for (const Run& run : runs) {
            if (run.font == nullptr) continue;
            SDL_Surface* piece =
                TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (piece == nullptr) continue;
            const int a = TTF_FontAscent(run.font);
            ascent = std::max(ascent, a);
            descent = std::max(descent, piece->h - a);
            width += piece->w;
            pieces.emplace_back(piece, a);
        }
        SDL_Surface* surface = nullptr;
        if (pieces.size() == 1) {
            surface = pieces.front().first;
            t.top = (main != nullptr ? TTF_FontAscent(main) : 0) - pieces.front().second;
        } else if (!pieces.empty()) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, ascent + descent), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
            int x = 0;
            for (auto& [piece, a] : pieces) {
                if (surface != nullptr) {
                    SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                    SDL_Rect to{x, ascent - a, piece->w, piece->h};
                    SDL_BlitSurface(piece, nullptr, surface, &to);
                }
                x += piece->w;
                SDL_FreeSurface(piece);
            }
            t.top = (main != nullptr ? TTF_FontAscent(main) : 0) - ascent;
        }
        if (surface != nullptr) {
            t.texture = SDL_CreateTextureFromSurface(renderer, surface);
            t.width = surface->w;
            t.height = surface->h;
            SDL_FreeSurface(surface);
            if (t.texture != nullptr) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
        return lineTextures.emplace(std::move(key), t).first->second;
    }

    // Lets go of the lines not drawn for `idleFrames` frames (all of them for a negative count).
    void ReleaseLines(long idleFrames) {
        for (auto it = lineTextures.begin(); it != lineTextures.end();) {
            if (idleFrames < 0 || frame - it->second.lastUsed > idleFrames) {
                if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
                it = lineTextures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void ReleaseGlyphs() {
        for (auto& [k, glyph] : glyphs)
            if (glyph.texture != nullptr) SDL_DestroyTexture(glyph.texture);
        glyphs.clear();
    }

    const TextureView& TextureOf(const std::shared_ptr<const Texture2D>& texture, bool grey) {
        CachedTexture& c = textures[texture.get()];
        if (c.owner.expired() || c.owner.lock() != texture) {
            // A new texture, or another one at the address of a released one.
            if (c.plain.texture != nullptr) SDL_DestroyTexture(c.plain.texture);
            if (c.grey.texture != nullptr) SDL_DestroyTexture(c.grey.texture);
            c = CachedTexture{texture, {}, {}, frame};
        }
        c.lastUsed = frame;
        TextureView& view = grey ? c.grey : c.plain;
        if (view.texture != nullptr) return view;
        std::vector<std::uint8_t> pixels = texture->pixels();
        if (grey) {
            for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
                const auto y = static_cast<std::uint8_t>(
                    std::lround(0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2]));
                pixels[i] = pixels[i + 1] = pixels[i + 2] = y;
            }
        }
        // Drawing in software, the window reads the pixels of the renderer's own copy (a streaming
        // texture of the software renderer is a picture in memory that stays where it is).
        view.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                         software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                         texture->width(), texture->height());
        if (view.texture != nullptr) {
            SDL_UpdateTexture(view.texture, nullptr, pixels.data(), texture->width() * 4);
            SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_BLEND);
            void* at = nullptr;
            int pitch = 0;
            if (software && SDL_LockTexture(view.texture, nullptr, &at, &pitch) == 0) {
                view.pixels = static_cast<const std::uint8_t*>(at);
                view.pitch = pitch;
                SDL_UnlockTexture(view.texture);
            }
            view.width = texture->width();
            view.height = texture->height();
        }
        return view;
    }

    void ReleaseIdleTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired() || frame - it->second.lastUsed > kTextureIdleFrames) {
                if (it->second.plain.texture != nullptr) SDL_DestroyTexture(it->second.plain.texture);
                if (it->second.grey.texture != nullptr) SDL_DestroyTexture(it->second.grey.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Flush() {
        if (batch.empty()) return;
        SDL_RenderGeometry(renderer, batchTexture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        ++drawCalls;
        batch.clear();
        targetDirty = true;
        inRun = false;
    }

    // Whether the vertices lie wholly on one side of a picture of that size, or any is no number at all.
    static bool Beside(const SDL_Vertex* v, std::size_t n, float width, float height) {
        bool left = true, right = true, above = true, below = true;
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_FPoint p = v[i].position;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
            left = left && p.x < 0.0f;
            right = right && p.x > width;
            above = above && p.y < 0.0f;
            below = below && p.y > height;
        }
        return left || right || above || below;
    }

    // The quad of six vertices (bottom left, top left, top right; top right, bottom right, bottom left, as
    // the canvas makes them) as whole pixels and texels, when it is upright, of one colour, its texture
    // not mirrored, and larger than nothing once cut to whole pixels.
    static bool QuadOf(const SDL_Vertex* v, const TextureView* t, PixelQuad& q) {
        const auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
            return a.position.x == b.position.x && a.position.y == b.position.y &&
                   a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
                   a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
                   a.color.a == b.color.a;
        };
        const SDL_Vertex &bl = v[0], &tl = v[1], &tr = v[2], &br = v[4];
        if (!same(v[3], tr) || !same(v[5], bl)) return false;
        if (bl.position.x != tl.position.x || tl.position.y != tr.position.y ||
            tr.position.x != br.position.x || br.position.y != bl.position.y)
            return false;
        for (const SDL_Vertex* c : {&tl, &tr, &br})
            if (c->color.r != bl.color.r || c->color.g != bl.color.g || c->color.b != bl.color.b ||
                c->color.a != bl.color.a)
                return false;
        // Cut as the renderer cuts them.
        q.x0 = static_cast<int>(tl.position.x), q.y0 = static_cast<int>(tl.position.y);
        q.x1 = static_cast<int>(br.position.x), q.y1 = static_cast<int>(br.position.y);
        if (q.x1 <= q.x0 || q.y1 <= q.y0) return false;
        q.color = bl.color;
        if (t == nullptr) return true;
        if (bl.tex_coord.x != tl.tex_coord.x || tl.tex_coord.y != tr.tex_coord.y ||
            tr.tex_coord.x != br.tex_coord.x || br.tex_coord.y != bl.tex_coord.y)
            return false;
        const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
        q.u0 = static_cast<int>(tl.tex_coord.x * w), q.v0 = static_cast<int>(tl.tex_coord.y * h);
        q.u1 = static_cast<int>(br.tex_coord.x * w), q.v1 = static_cast<int>(br.tex_coord.y * h);
        if (q.u1 <= q.u0 || q.v1 <= q.v0 || q.u0 < 0 || q.v0 < 0 || q.u1 > t->width || q.v1 > t->height)
            return false;
        --q.u1, --q.v1; // the renderer interpolates up to the last texel, not past it
        return true;
    }

    // The quad of six vertices as a picture lying on the ground (see FloorQuad): its corners those of an
    // upright rectangle, in any order of two triangles that share a diagonal, of one colour; each edge's
    // texels in one row, left to right and top to bottom, and its sides not both straight down the texture
    // (that is an exact quad).
    static bool FloorOf(const SDL_Vertex* v, const TextureView& t, FloorQuad& f) {
        // The corners come out of the cut to the view within a small part of a pixel of each other.
        const auto same = [](float one, float other) { return std::abs(one - other) < 0.01f; };
        float xs[2], ys[2];
        int nx = 0, ny = 0;
        const auto add = [&](float value, float* values, int& n) {
            for (int k = 0; k < n; ++k)
                if (same(values[k], value)) return true;
            if (n == 2) return false;
            values[n++] = value;
            return true;
        };
        for (int i = 0; i < 6; ++i)
            if (!add(v[i].position.x, xs, nx) || !add(v[i].position.y, ys, ny)) return false;
        if (nx != 2 || ny != 2) return false;
        const float left = std::min(xs[0], xs[1]), top = std::min(ys[0], ys[1]);
        // The corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
        const auto corner = [&](const SDL_Vertex& p) {
            return (same(p.position.y, top) ? 0 : 2) + (same(p.position.x, left) ? 0 : 1);
        };
        SDL_FPoint uv[4];
        bool seen[4] = {};
        const SDL_Color c = v[0].color;
        for (int i = 0; i < 6; ++i) {
            const int k = corner(v[i]);
            const SDL_Color& own = v[i].color;
            if (own.r != c.r || own.g != c.g || own.b != c.b || own.a != c.a) return false;
            if (seen[k] && (uv[k].x != v[i].tex_coord.x || uv[k].y != v[i].tex_coord.y)) return false;
            seen[k] = true;
            uv[k] = v[i].tex_coord;
        }
        // Each triangle leaves out one corner; the two left out face each other across the rectangle.
        const auto leftOut = [&](int first) {
            int mask = 0;
            for (int i = first; i < first + 3; ++i)
                mask |= 1 << corner(v[i]);
            for (int k = 0; k < 4; ++k)
                if (mask == (0xF & ~(1 << k))) return k;
            return -1;
        };
        const int a = leftOut(0), b = leftOut(3);
        if (a < 0 || b < 0 || a + b != 3) return false;
        // An edge's two ends come out of the projection within a small part of a texel of each other.
        const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
        const auto level = [h](float one, float other) { return std::abs(one - other) * h < 0.01f; };
        if (!level(uv[0].y, uv[1].y) || !level(uv[2].y, uv[3].y) || !(uv[0].y < uv[2].y)) return false;
        if (!(uv[0].x < uv[1].x) || !(uv[2].x < uv[3].x)) return false;
        if (uv[0].x == uv[2].x && uv[1].x == uv[3].x) return false;
        for (const SDL_FPoint& p : uv)
            if (p.x < 0.0f || p.x > 1.0f || p.y < 0.0f || p.y > 1.0f) return false;
        // Cut as the renderer cuts them.
        f.x0 = static_cast<int>(left), f.y0 = static_cast<int>(top);
        f.x1 = static_cast<int>(std::max(xs[0], xs[1])), f.y1 = static_cast<int>(std::max(ys[0], ys[1]));
        if (f.x1 <= f.x0 || f.y1 <= f.y0) return false;
        f.vTop = uv[0].y * h, f.vBottom = uv[2].y * h;
        f.uTopLeft = uv[0].x * w, f.uTopRight = uv[1].x * w;
        f.uBottomLeft = uv[2].x * w, f.uBottomRight = uv[3].x * w;
        f.color = c;
        return true;
    }

    void Clip(const DrawCommand& cmd, SDL_Rect& out) {
        const SDL_Rect area = ScreenArea();
        out = area;
        if (!cmd.clipped) return;
        const Vector2 a = ToWindow(Vector2(cmd.clip.xMin(), cmd.clip.yMax()));
        const Vector2 b = ToWindow(Vector2(cmd.clip.xMax(), cmd.clip.yMin()));
        SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
        if (!SDL_IntersectRect(&area, &r, &out)) out = SDL_Rect{0, 0, 0, 0};
    }

    void DrawTriangles(const DrawCommand& cmd) {
        const TextureView* view = cmd.texture != nullptr ? &TextureOf(cmd.texture, cmd.grey) : nullptr;
        SDL_Texture* texture = view != nullptr ? view->texture : nullptr;
        if (texture != batchTexture) {
            Flush();
            batchTexture = texture;
        }
        const bool direct = target != nullptr &&
                            (view != nullptr ? view->pixels != nullptr : FillBlendsLikeTheRenderer(target));
        float scale, offX, offY;
        Fit(scale, offX, offY);
        const float height = static_cast<float>(Screen::height());
        const std::size_t count = cmd.vertices.size();
        // A quad drawn here, in one pass: it leaves the batch, after whatever the renderer still has to draw.
        const auto drawHere = [&](std::size_t first) {
            batch.resize(first);
            Flush();
            if (targetDirty) {
                SDL_RenderFlush(renderer);
                targetDirty = false;
            }
            if (!inRun || runTexture != texture) ++drawCalls;
            inRun = true;
            runTexture = texture;
        };
        // Each quad of two triangles on its own (a world command holds a run of images): the upright ones
        // drawn here, the others gathered for the renderer, in their order. A quad wholly beside the
        // picture (a hidden name tag is parked far off its canvas) is left out before anything reads it
        // as pixels.
        const float outWidth = static_cast<float>(OutputWidth()),
                    outHeight = static_cast<float>(OutputHeight());
        for (std::size_t at = 0; at < count; at += 6) {
            const std::size_t first = batch.size(), end = std::min(count, at + 6);
            for (std::size_t i = at; i < end; ++i) {
                const DrawVertex& v = cmd.vertices[i];
                batch.push_back(SDL_Vertex{
                    SDL_FPoint{offX + v.position.x * scale, offY + (height - v.position.y) * scale},
                    ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}});
            }
            if (Beside(&batch[first], end - at, outWidth, outHeight)) {
                batch.resize(first);
                continue;
            }
            if (!direct || end - at != 6) continue;
            PixelQuad q;
            const bool exact = QuadOf(&batch[first], view, q);
            FloorQuad floor;
            if (!exact && view != nullptr && FloorOf(&batch[first], *view, floor)) {
                drawHere(first);
                BlitFloor(target, targetClip, floor, *view, columns);
                continue;
            }
            if (!exact) {
                // A line's segment in one colour: filled here too, over its own pixels only (the
                // renderer would walk the whole box around each of its triangles, twice).
                Band band;
                if (view != nullptr || !BandOf(&batch[first], band)) continue;
                drawHere(first);
                FillBand(target, targetClip, band);
                continue;
            }
            drawHere(first);
            if (view != nullptr)
                BlitQuad(target, targetClip, q, *view, columns);
            else
                FillQuad(target, targetClip, q);
        }
    }

    void DrawText(const DrawCommand& cmd) {
        Flush();
        inRun = false;
        float scale, offX, offY;
        Fit(scale, offX, offY);
        const int pixels = static_cast<int>(std::lround(cmd.fontSize * scale));
        if (pixels < 1) return;
        TTF_Font* font = Font(pixels);
        if (font == nullptr) return;
        const float lineHeight =
            cmd.lineHeight > 0.0f ? cmd.lineHeight * scale : static_cast<float>(TTF_FontLineSkip(font));
        std::vector<std::pair<std::size_t, std::size_t>> lines{{0, 0}};
        for (std::size_t i = 0; i < cmd.text.size(); ++i) {
            if (cmd.text[i] == U'\n')
                lines.emplace_back(i + 1, i + 1);
            else
                lines.back().second = i + 1;
        }
        // The text's rectangle in window pixels.
        const Vector2 topLeft = ToWindow(Vector2(cmd.rect.xMin(), cmd.rect.yMax()));
        const Vector2 bottomRight = ToWindow(Vector2(cmd.rect.xMax(), cmd.rect.yMin()));
        // A text far beside the picture draws nothing (a hidden name tag is parked far off its canvas); one
        // whose box lies within a picture's size of it may still spill into it.
        {
            const float w = static_cast<float>(OutputWidth()), h = static_cast<float>(OutputHeight());
            if (!std::isfinite(topLeft.x) || !std::isfinite(topLeft.y) || !std::isfinite(bottomRight.x) ||
                !std::isfinite(bottomRight.y) || bottomRight.x < -w || bottomRight.y < -h ||
                topLeft.x > 2 * w || topLeft.y > 2 * h)
                return;
        }
        const int column = static_cast<int>(cmd.alignment) % 3, row = static_cast<int>(cmd.alignment) / 3;
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        float top = row == 0   ? topLeft.y
                    : row == 1 ? (topLeft.y + bottomRight.y - blockHeight) * 0.5f
                               : bottomRight.y - blockHeight;
        std::size_t glyphIndex = 0;
        // One colour for the whole text: each line is drawn as one texture.
        const bool plain = cmd.charColors.empty() && cmd.glyphCorners.empty();
        for (const auto& [begin, end] : lines) {
            const LineTexture* whole =
                plain && end > begin ? &LineOf(pixels, cmd.text.substr(begin, end - begin)) : nullptr;
            float lineWidth = 0.0f;
            if (whole != nullptr)
                lineWidth = static_cast<float>(whole->width);
            else
                for (std::size_t i = begin; i < end; ++i)
                    lineWidth += static_cast<float>(GlyphOf(pixels, cmd.text[i]).advance);
            float x = column == 0   ? topLeft.x
                      : column == 1 ? (topLeft.x + bottomRight.x - lineWidth) * 0.5f
                                    : bottomRight.x - lineWidth;
            if (whole != nullptr) {
                if (whole->texture != nullptr) {
                    const SDL_Color c = ToSdl(cmd.color);
                    SDL_SetTextureColorMod(whole->texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(whole->texture, c.a);
                    const SDL_FRect to{std::round(x), std::round(top) + static_cast<float>(whole->top),
                                       static_cast<float>(whole->width), static_cast<float>(whole->height)};
                    SDL_RenderCopyF(renderer, whole->texture, nullptr, &to);
                    ++drawCalls;
                    targetDirty = true;
                }
                top += lineHeight;
                continue;
            }
            if (plain) { // an empty line
                top += lineHeight;
                continue;
            }
            for (std::size_t i = begin; i < end; ++i) {
                const char32_t cp = cmd.text[i];
                const Glyph& g = GlyphOf(pixels, cp);
                const bool blank = cp == U' ' || cp == U'\t';
                if (!blank && g.texture != nullptr) {
                    const Color base = i < cmd.charColors.size() ? cmd.charColors[i] : cmd.color;
                    Color corners[4] = {base, base, base, base};
                    if (glyphIndex < cmd.glyphCorners.size())
                        for (int c = 0; c < 4; ++c)
                            corners[c] =
                                Times(base, cmd.glyphCorners[glyphIndex][static_cast<std::size_t>(c)]);
                    const float x0 = std::round(x), y0 = std::round(top) + static_cast<float>(g.top);
                    const float x1 = x0 + static_cast<float>(g.width), y1 = y0 + static_cast<float>(g.height);
                    // Corners bottom left, top left, top right, bottom right; window y grows downwards.
                    const SDL_Vertex v[4] = {{{x0, y1}, ToSdl(corners[0]), {0, 1}},
                                             {{x0, y0}, ToSdl(corners[1]), {0, 0}},
                                             {{x1, y0}, ToSdl(corners[2]), {1, 0}},
                                             {{x1, y1}, ToSdl(corners[3]), {1, 1}}};
                    static const int indices[6] = {0, 1, 2, 2, 3, 0};
                    SDL_RenderGeometry(renderer, g.texture, v, 4, indices, 6);
                    ++drawCalls;
                    targetDirty = true;
                }
                if (!blank) ++glyphIndex;
                x += static_cast<float>(g.advance);
            }
            top += lineHeight;
        }
    }

    void SetTouch(int finger, Vector2 position, TouchPhase phase) {
        for (Touch& t : Input::touches) {
            if (t.fingerId != finger) continue;
            if (phase == TouchPhase::Moved) {
                t.deltaPosition = t.deltaPosition + (position - t.position);
                t.position = position;
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            } else if (phase == TouchPhase::Ended) {
                t.position = position;
                if (t.phase == TouchPhase::Began)
                    pendingEnds.push_back(finger);
                else
                    t.phase = TouchPhase::Ended;
            } else {
                t = Touch{finger, position, Vector2(), phase};
            }
            return;
        }
        if (phase == TouchPhase::Began) Input::touches.push_back(Touch{finger, position, Vector2(), phase});
    }

    // The window's close ends the application, once.
    void Close() {
        if (!closed) Application::NotifyQuit();
        closed = true;
        Application::Quit();
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            Close();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                Close();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized) {
                // Minimised is the desktop's background: the application pauses until it is restored.
                minimized = true;
                Application::NotifyPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimized) {
                minimized = false;
                Application::NotifyPause(false);
            }
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 p =
                ToScreen(Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            Input::mousePosition = Vector3(p.x, p.y, 0.0f);
            if (Input::mouseHeld[0]) SetTouch(kMouseFinger, p, TouchPhase::Moved);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = MouseButton(e.button.button);
            if (b < 0) break;
            const Vector2 p =
                ToScreen(Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            Input::mousePosition = Vector3(p.x, p.y, 0.0f);
            const auto i = static_cast<std::size_t>(b);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                Input::mouseDown[i] = true;
                Input::mouseHeld[i] = true;
                if (b == 0) SetTouch(kMouseFinger, p, TouchPhase::Began);
            } else {
                Input::mouseUp[i] = true;
                Input::mouseHeld[i] = false;
                if (b == 0) SetTouch(kMouseFinger, p, TouchPhase::Ended);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float y = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            Input::mouseScrollDelta.y +=
                (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y) * Input::kWheelNotch;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vector2 p = ToScreen(Vector2(e.tfinger.x * static_cast<float>(width()),
                                               e.tfinger.y * static_cast<float>(height())));
            if (e.type == SDL_FINGERDOWN) {
                const int id = nextFinger++;
                if (nextFinger > 1 << 20) nextFinger = kMouseFinger + 1;
                fingers[e.tfinger.fingerId] = id;
                SetTouch(id, p, TouchPhase::Began);
            } else if (auto it = fingers.find(e.tfinger.fingerId); it != fingers.end()) {
                SetTouch(it->second, p, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved);
                if (e.type == SDL_FINGERUP) fingers.erase(it);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = MapKey(e.key.keysym.sym);
            if (!key) break;
            if (e.type == SDL_KEYDOWN) {
                // A held backspace repeats in the text as on a keyboard.
                if (*key == KeyCode::Backspace) Input::inputString += '\b';
                if (e.key.repeat != 0) break;
                Input::keysDown.insert(*key);
                Input::keysHeld.insert(*key);
            } else {
                Input::keysUp.insert(*key);
                Input::keysHeld.erase(*key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            Input::inputString += e.text.text;
            break;
        default:
            break;
        }
    }

    int width() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return w;
    }
    int height() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return h;
    }
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowOptions& options, std::string* error) {
    if (!DisplayPresent()) {
        Fail(error, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return nullptr;
    }
    if (options.designWidth <= 0 || options.designHeight <= 0) {
        Fail(error, "the design size must be positive");
        return nullptr;
    }
    if (options.software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The drawn frame goes to the window as it is (X shared memory), not through a texture of a GL
        // renderer of its own: under a virtual display that one is software too and costs a fifth of a
        // frame of many widgets.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, std::string("cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Fail(error, std::string("cannot start the font system: ") + TTF_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->fontPath = options.fontPath.empty() ? std::string(SKARVO_DEFAULT_FONT) : options.fontPath;
    state->fallbackPath =
        options.fallbackFontPath.empty() ? std::string(SKARVO_FALLBACK_FONT) : options.fallbackFontPath;
    state->ChooseFallbackFace();
    // The design's shape, as large as the desktop allows (never larger than the design).
    SDL_Rect usable{0, 0, options.designWidth, options.designHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const float share = std::clamp(options.desktopShare, 0.1f, 1.0f);
    const float fit =
        std::min({1.0f, share * static_cast<float>(usable.h) / static_cast<float>(options.designHeight),
                  share * static_cast<float>(usable.w) / static_cast<float>(options.designWidth)});
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(options.designWidth) * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(options.designHeight) * fit)));
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    state->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (state->window == nullptr) {
        Fail(error, std::string("cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    state->renderer = SDL_CreateRenderer(state->window, -1,
                                         options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (state->renderer == nullptr && !options.software)
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (state->renderer == nullptr) {
        Fail(error, std::string("cannot draw in the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    state->software =
        SDL_GetRendererInfo(state->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (state->Font(14) == nullptr) {
        Fail(error, "cannot read the font " + state->fontPath + ": " + TTF_GetError());
        return nullptr;
    }
    const int ow = std::max(1, state->OutputWidth()), oh = std::max(1, state->OutputHeight());
    Display::SetCurrentResolution(ow, oh);
    Screen::SetResolution(ow, oh);
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

namespace {

// The window's fonts as the text layout measures them: at the size in window pixels a text is drawn at,
// in screen pixels.
class WindowFontMetrics final : public IFontMetrics {
public:
    explicit WindowFontMetrics(SdlWindow::State& state) : state_(state) {}

    float Advance(char32_t character, float pixels) const override;
    float LineHeight(float pixels) const override;

private:
    SdlWindow::State& state_;
};

} // namespace

float WindowFontMetrics::Advance(char32_t character, float pixels) const {
    if (character == U'\n') return 0.0f;
    float scale, offX, offY;
    state_.Fit(scale, offX, offY);
    const int drawn = static_cast<int>(std::lround(pixels * scale));
    if (drawn < 1 || scale <= 0.0f) return 0.0f;
    return static_cast<float>(state_.AdvanceOf(drawn, character)) / scale;
}

float WindowFontMetrics::LineHeight(float pixels) const {
    float scale, offX, offY;
    state_.Fit(scale, offX, offY);
    const int drawn = static_cast<int>(std::lround(pixels * scale));
    if (drawn < 1 || scale <= 0.0f) return pixels;
    TTF_Font* font = state_.Font(drawn);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) / scale : pixels;
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : state_(std::move(state)) {
    // Texts are laid out with the fonts they are drawn with from now on.
    state_->metrics = std::make_shared<WindowFontMetrics>(*state_);
    float offX, offY;
    state_->Fit(state_->metricsScale, offX, offY);
    FontMetrics::Set(state_->metrics);
}

SdlWindow::~SdlWindow() {
    FontMetrics::Set(nullptr);
}

bool SdlWindow::PumpEvents() {
    State& s = *state_;
    for (int finger : std::exchange(s.pendingEnds, {}))
        for (Touch& t : Input::touches)
            if (t.fingerId == finger) t.phase = TouchPhase::Ended;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        s.Handle(e);
    return !s.closed;
}

void SdlWindow::Post(const WindowEvent& event) {
    SDL_Event e{};
    const Sint32 x = static_cast<Sint32>(std::lround(event.position.x));
    const Sint32 y = static_cast<Sint32>(std::lround(event.position.y));
    const Uint8 buttons[3] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const Uint8 button = buttons[std::clamp(event.button, 0, 2)];
    switch (event.kind) {
    case WindowEvent::Kind::MouseMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(state_->window);
        e.motion.x = x;
        e.motion.y = y;
        break;
    case WindowEvent::Kind::MouseDown:
    case WindowEvent::Kind::MouseUp:
        e.type = event.kind == WindowEvent::Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(state_->window);
        e.button.button = button;
        e.button.state = event.kind == WindowEvent::Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        break;
    case WindowEvent::Kind::Wheel:
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(state_->window);
        e.wheel.preciseY = event.wheel;
        e.wheel.y = static_cast<Sint32>(event.wheel);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        break;
    case WindowEvent::Kind::KeyDown:
    case WindowEvent::Kind::KeyUp:
        e.type = event.kind == WindowEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(state_->window);
        e.key.state = event.kind == WindowEvent::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = UnmapKey(event.key);
        break;
    case WindowEvent::Kind::Close:
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(state_->window);
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        break;
    case WindowEvent::Kind::Minimize:
    case WindowEvent::Kind::Restore:
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(state_->window);
        e.window.event =
            event.kind == WindowEvent::Kind::Minimize ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        break;
    case WindowEvent::Kind::Text: {
        // The desktop's text events hold a few bytes each: the text goes in pieces that end on whole
        // characters, as a keyboard's would.
        constexpr std::size_t room = sizeof(e.text.text) - 1;
        std::string_view rest = event.text;
        while (!rest.empty()) {
            std::size_t cut = std::min(rest.size(), room);
            while (cut < rest.size() && cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80)
                --cut;
            SDL_Event piece{};
            piece.type = SDL_TEXTINPUT;
            piece.text.windowID = SDL_GetWindowID(state_->window);
            std::memcpy(piece.text.text, rest.data(), cut);
            piece.text.text[cut] = '\0';
            SDL_PushEvent(&piece);
            rest.remove_prefix(cut);
        }
        return;
    }
    }
    SDL_PushEvent(&e);
}

void SdlWindow::Present(const RenderFrame& frame) {
    State& s = *state_;
    ++s.frame;
    s.drawCalls = 0;
    {
        // A resized window draws its texts at other sizes: the next frame lays them out again.
        float scale, offX, offY;
        s.Fit(scale, offX, offY);
        if (scale != s.metricsScale) {
            s.metricsScale = scale;
            FontMetrics::Set(s.metrics);
        }
    }
    SDL_RenderSetClipRect(s.renderer, nullptr);
    const SDL_Rect area = s.ScreenArea();
    // Black bars where the window's shape differs from the screen's (an opaque fill: no blending).
    if (area.x > 0 || area.y > 0 || area.w < s.OutputWidth() || area.h < s.OutputHeight()) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, 24, 26, 32, 255);
    SDL_RenderFillRect(s.renderer, &area);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    SDL_Rect current{-1, -1, -1, -1};
    s.batchTexture = nullptr;
    s.inRun = false;
    s.targetDirty = true;
    s.target = nullptr;
    if (s.software) {
        SDL_Surface* surface = SDL_GetWindowSurface(s.window);
        if (DirectTarget(surface)) s.target = surface;
    }
    // The world's images first, under every line and canvas.
    const auto draw = [&](const DrawCommand& cmd) {
        SDL_Rect clip;
        s.Clip(cmd, clip);
        if (clip.w <= 0 || clip.h <= 0) return;
        if (!SDL_RectEquals(&clip, &current)) {
            s.Flush();
            SDL_RenderSetClipRect(s.renderer, &clip);
            current = clip;
            // The renderer keeps its clip inside its picture; so does the window.
            const SDL_Rect whole{0, 0, s.OutputWidth(), s.OutputHeight()};
            if (!SDL_IntersectRect(&clip, &whole, &s.targetClip)) s.targetClip = SDL_Rect{0, 0, 0, 0};
            s.inRun = false;
        }
        if (cmd.kind == DrawCommand::Kind::Text)
            s.DrawText(cmd);
        else
            s.DrawTriangles(cmd);
    };
    for (const DrawCommand& cmd : frame.world)
        draw(cmd);
    for (const DrawCommand& cmd : frame.commands)
        draw(cmd);
    s.Flush();
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_RenderPresent(s.renderer);
    if (s.frame % 120 == 0) {
        s.ReleaseIdleTextures();
        s.ReleaseLines(kLineIdleFrames);
    }
}

int SdlWindow::width() const {
    return state_->OutputWidth();
}

int SdlWindow::height() const {
    return state_->OutputHeight();
}

Rect SdlWindow::screenArea() const {
    const SDL_Rect r = state_->ScreenArea();
    return Rect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                static_cast<float>(r.h));
}

Vector2 SdlWindow::ScreenToWindow(Vector2 screen) const {
    return state_->ToWindow(screen);
}

Vector2 SdlWindow::WindowToScreen(Vector2 window) const {
    return state_->ToScreen(window);
}

std::vector<std::uint8_t> SdlWindow::ReadPixels(int x, int y, int w, int h) const {
    std::vector<std::uint8_t> out;
    if (w <= 0 || h <= 0) return out;
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const SDL_Rect r{x, y, w, h};
    if (SDL_RenderReadPixels(state_->renderer, &r, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0)
        out.clear();
    return out;
}

std::uint32_t SdlWindow::ReadPixel(int x, int y) const {
    const auto p = ReadPixels(x, y, 1, 1);
    if (p.size() < 4) return 0;
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

int SdlWindow::lastDrawCalls() const noexcept {
    return state_->drawCalls;
}

} // namespace Motor
