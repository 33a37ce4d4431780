/*
 * Draws the game's frame and owns what that takes: the window, the texture cache, the world's
 * picture and the queued overlays and screenshots. A frame gathers the enabled renderers once;
 * each camera then culls and sorts them, draws them into the one shared picture and puts that on
 * the screen before the next camera reuses it. Overlays, the colour pass and screenshots follow in
 * that order, and the window is presented last. The picture is either a software one or a
 * render-target texture, made when first needed, and most drawing steps branch on which of them
 * exists.
 */
#include "engine/render/RenderSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Services.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/EnlargedRows.h"
#include "engine/render/PictureLayout.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwarePicture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

// Layer, then order, then depth decide. The creation index settles what is left, because std::sort
// is not stable and equal items could otherwise swap places between frames.
bool DrawsBefore(const auto* a, const auto* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->order != b->order) return a->order < b->order;
    if (a->z != b->z) return a->z > b->z; // further back first
    return a->creation < b->creation;
}

} // namespace

// If the window could not be made, the size comes from the settings, at least 1x1, so layouts
// still have a screen to work with.
RenderSystem::RenderSystem(const RenderSettings& settings)
    : windowPtr(std::make_unique<Window>(settings)),
      drawEveryFrame(!settings.headless || settings.drawEveryFrame), scaling(settings.scaling) {
    RegisterRenderTypes();
    textures = std::make_unique<TextureCache>(windowPtr->Renderer());
    screenWidth = windowPtr->Width();
    screenHeight = windowPtr->Height();
    if (!windowPtr->Ok()) {
        screenWidth = std::max(settings.width, 1);
        screenHeight = std::max(settings.height, 1);
    }
}

// The same system attached to a host: it offers itself through the host's services, and the
// destructor takes it out of the host again.
RenderSystem::RenderSystem(SystemHost& owner, const RenderSettings& settings) : RenderSystem(settings) {
    engine = &owner;
    provision.Provide(owner.services(), this);
}

// Members are destroyed only after this body has run, so everything made with the window's
// renderer is freed here, while that renderer still exists.
RenderSystem::~RenderSystem() {
    if (engine) engine->RemoveSystem(this);
    textures.reset(); // its textures belong to the renderer, which the window destroys
    softwarePicture.reset();
    if (picture) SDL_DestroyTexture(picture);
    if (enlarged) SDL_DestroyTexture(enlarged);
    if (graded) SDL_DestroyTexture(graded);
}

// The three rows are alike, which lets GradeFrame work out one value a pixel. In its fixed point
// the weights become 77, 150 and 29, which add up to 256, so white stays exactly 255.
ColourMatrix ColourMatrix::Greyscale() {
    ColourMatrix grey;
    for (auto& row : grey.m) {
        row[0] = 0.299f;
        row[1] = 0.587f;
        row[2] = 0.114f;
    }
    return grey;
}

// Called on resize events, after a fullscreen toggle and at the start of each drawn frame.
// Whichever call sees the change first reports it and the others return early. The new size is
// stored before onResized runs, so listeners that ask for it get the new one.
void RenderSystem::RefreshScreenSize() {
    if (!windowPtr->Ok()) return;
    int w = windowPtr->Width(), h = windowPtr->Height();
    if (w == screenWidth && h == screenHeight) return;
    screenWidth = w;
    screenHeight = h;
    onResized(w, h);
}

// True means the event was used up here. Resizes and device resets return false even though they
// are acted on, so others can still react to them.
bool RenderSystem::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        RefreshScreenSize();
        return false;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // Some drivers lose their textures; they are made again on the next frame.
        if (picture) SDL_DestroyTexture(picture);
        picture = nullptr;
        if (enlarged) SDL_DestroyTexture(enlarged);
        enlarged = nullptr;
        // No upscale that uses this texture is 0, so PresentPicture is bound to make it again.
        enlargedScale = 0;
        if (event.type == SDL_RENDER_DEVICE_RESET) textures->Clear();
        return false;
    }
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYUP) {
        // Only the key is compared, not Alt: letting go of Alt before Enter still swallows Enter's
        // release, so the game never gets a release without its press.
        if (key != heldToggleKey) return false;
        heldToggleKey = SDLK_UNKNOWN;
        return true;
    }
    bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key != SDLK_F11 && !(alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) return false;
    // Held down, the key repeats: that toggles nothing more, and still is not the game's.
    if (event.key.repeat) return key == heldToggleKey;
    heldToggleKey = key;
    windowPtr->ToggleFullscreen();
    // Takes up the new size at once instead of waiting for the resize event.
    RefreshScreenSize();
    return true;
}

// Only queued here: the file is written at the end of the next drawn frame. A waiting request also
// makes Render draw when it would otherwise skip the frame.
void RenderSystem::RequestScreenshot(const std::string& path) {
    screenshots.push_back(path);
}

int RenderSystem::AddOverlay(Overlay overlay, int order) {
    int id = nextOverlayId++;
    overlays.push_back({id, order, std::move(overlay)});
    // Stable, so overlays of equal order stay in the order they were added: orders 10, 5, 10
    // become 5, the first 10, the second 10.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

// An unknown id removes nothing. An overlay removed while overlays are being drawn may still
// appear in that frame, since DrawOverlays walks a copy.
void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderSystem::Render() {
    // Headless runs draw nothing unless a screenshot is due: that keeps tests and tools fast.
    if ((!drawEveryFrame || skipDrawing) && screenshots.empty()) return;
    DrawFrame();
}

// Makes sure there is something to draw the world into, preferring the software picture. It runs
// every frame, so a texture dropped after a reset is made again here.
bool RenderSystem::EnsurePicture() {
    if (picture || softwarePicture) return true;
    SDL_Renderer* r = Renderer();
    if (!r) return false;
    softwarePicture = SoftwarePicture::Make(r, windowPtr->SoftwareSurface(), PICTURE_WIDTH, PICTURE_HEIGHT);
    if (softwarePicture) return true;
    picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, PICTURE_WIDTH,
                                PICTURE_HEIGHT);
    if (!picture) {
        // Making the picture is tried again every frame, but the failure is logged only once.
        static bool reported = false;
        if (!reported)
            Log::Error(std::string("RenderSystem: cannot make the world's picture: ") + SDL_GetError());
        reported = true;
        return false;
    }
    // Nearest is the texture's resting mode: PresentPicture switches it to linear for a straight
    // shrink and then puts it back.
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    return true;
}

void RenderSystem::DrawFrame() {
    SDL_Renderer* r = Renderer();
    // Cleared before anything can return, so the counts describe this frame alone.
    stats = {};
    if (!r) {
        if (!screenshots.empty()) Log::Error("RenderSystem: nothing to draw with; no screenshot taken");
        // The requests are dropped even though they failed; left waiting, they would bring Render
        // back here to log the same error each frame.
        screenshots.clear();
        return;
    }
    RefreshScreenSize();
    SDL_SetRenderTarget(r, nullptr);
    // A renderer may keep the viewport of the window's old size until it sees the resize event; the whole
    // drawable area is asked for every frame, so a fullscreen toggle never leaves a stale corner behind.
    SDL_RenderSetViewport(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    const bool pictureReady = EnsurePicture();
    if (!pictureReady || !PictureCoversScreen()) SDL_RenderClear(r);
    if (pictureReady) {
        // Gathered once for all cameras. DrawCamera keeps pointers into items, so the list must
        // not grow until the last camera is done.
        CollectItems();
        for (Camera* camera : Camera::AllCameras())
            DrawCamera(*camera);
    }
    // This order matters: the colour pass must see the overlays to grade them too, and screenshots
    // must be read before Present, after which the back buffer's contents can no longer be relied
    // on.
    DrawOverlays();
    if (colourMatrix) GradeFrame();
    SaveScreenshots();
    windowPtr->Present();
}

// One camera has to cover the screen alone. Two that each cover half do not count, which costs
// only a clear that was not needed.
bool RenderSystem::PictureCoversScreen() const {
    // Every pixel of the screen is then written by the picture's copy, so clearing it first is only work.
    for (Camera* camera : Camera::AllCameras()) {
        const SDL_Rect rect = camera->Layout(screenWidth, screenHeight).rect;
        if (rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= screenWidth && rect.y + rect.h >= screenHeight)
            return true;
    }
    return false;
}

void RenderSystem::CollectItems() {
    items.clear();
    auto table = SortingLayers::Of(engine ? engine->services().Find<Resources>() : nullptr);
    // The namespace is spelled out because plain Renderer here means this class's own method.
    for (eng::Renderer* renderer : eng::Renderer::Enabled()) {
        DrawItem item{renderer, {}, 0, renderer->SortingOrder(), 0, renderer->CreationIndex()};
        // Renderers without bounds are left out before their layer and position are looked up.
        if (!renderer->WorldBounds(item.bounds)) continue;
        item.layer = renderer->SortingLayerIndex(table);
        item.z = renderer->transform().Position().z;
        items.push_back(item);
    }
}

void RenderSystem::DrawCamera(Camera& camera) {
    SDL_Renderer* r = Renderer();
    PictureLayout layout = camera.Layout(screenWidth, screenHeight);
    if (layout.rect.w <= 0 || layout.rect.h <= 0) return;
    ++stats.cameras;

    CameraView view = camera.View();
    inView.clear();
    // Counted per camera: a renderer outside two cameras' views adds two to the culled count.
    for (DrawItem& item : items) {
        if (view.Overlaps(item.bounds))
            inView.push_back(&item);
        else
            ++stats.renderersCulled;
    }
    std::sort(inView.begin(), inView.end(),
              [](const DrawItem* a, const DrawItem* b) { return DrawsBefore(a, b); });

    SDL_Renderer* target = softwarePicture ? softwarePicture->Renderer() : r;
    if (!softwarePicture) SDL_SetRenderTarget(r, picture);
    Color bg = camera.BackgroundColor();
    // The background's own alpha is not used; the picture starts out opaque.
    SDL_SetRenderDrawColor(target, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(target);
    // An SDL texture works only with the renderer that made it, so the cache has to go with the
    // target.
    RenderContext context(target, softwarePicture ? softwarePicture->Textures() : *textures, view);
    for (DrawItem* item : inView)
        item->renderer->Draw(context);
    stats.renderersDrawn += static_cast<int>(inView.size());
    stats.drawCalls += context.DrawCalls();

    if (softwarePicture)
        softwarePicture->Finish();
    else
        SDL_SetRenderTarget(r, nullptr);
    PresentPicture(layout);
}

// Tries the cheapest way first: writing the enlarged rows straight into the window's surface, then
// a single copy for a whole-number scale, then the two-step or straight fit for a scale of 0.
void RenderSystem::PresentPicture(const PictureLayout& layout) {
    SDL_Renderer* r = Renderer();
    ++stats.drawCalls;
    if (layout.scale >= 2 && directEnlarging && EnlargeDirectly(layout)) return;
    SDL_Texture* source = softwarePicture ? softwarePicture->Upload() : picture;
    if (!source) return;
    if (layout.scale >= 1) {
        SDL_RenderCopy(r, source, nullptr, &layout.rect);
        return;
    }
    // Kept from frame to frame while the upscale stays the same. For a 1024x576 fit the upscale is
    // 2, so the texture is 1280x720. If it cannot be made, enlargedScale goes back to 0 and the
    // next fitted frame tries again.
    if (layout.upscale >= 2 && enlargedScale != layout.upscale) {
        if (enlarged) SDL_DestroyTexture(enlarged);
        enlarged = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     PICTURE_WIDTH * layout.upscale, PICTURE_HEIGHT * layout.upscale);
        enlargedScale = enlarged ? layout.upscale : 0;
        if (enlarged) {
            SDL_SetTextureScaleMode(enlarged, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(enlarged, SDL_BLENDMODE_NONE);
        }
    }
    if (layout.upscale >= 2 && enlarged) {
        // Whole numbers first, so every art pixel grows alike; the one smooth shrink then spreads the
        // remainder evenly instead of doubling every third row.
        SDL_SetRenderTarget(r, enlarged);
        // The source is still in nearest mode here, so each pixel becomes an even block; only the
        // copy after it is smoothed.
        SDL_RenderCopy(r, source, nullptr, nullptr);
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, enlarged, nullptr, &layout.rect);
        ++stats.drawCalls;
        return;
    }
    // Shrunk straight (a viewport smaller than the picture), or no room for the enlarged copy.
    SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
    SDL_RenderCopy(r, source, nullptr, &layout.rect);
    // Later whole-number copies of the same texture rely on nearest.
    SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
}

// Each refusal comes before the first pixel is written, so on false PresentPicture can carry on
// with its usual copy as if nothing had happened.
bool RenderSystem::EnlargeDirectly(const PictureLayout& layout) {
    SDL_Surface* screen = windowPtr->SoftwareSurface();
    if (!softwarePicture || !screen || !screen->format || SDL_MUSTLOCK(screen)) return false;
    const SDL_Surface& from = softwarePicture->Pixels();
    // The rows are copied as they are, so the picture must be in the screen's own format.
    if (screen->format->format != from.format->format || screen->format->BytesPerPixel != 4) return false;
    const int s = layout.scale;
    const SDL_Rect& to = layout.rect;
    // The rows are written without any clipping, so the whole enlarged picture has to lie inside
    // the surface.
    if (to.w != from.w * s || to.h != from.h * s || to.x < 0 || to.y < 0 || to.x + to.w > screen->w ||
        to.y + to.h > screen->h)
        return false;
    // Whatever the screen's renderer still has queued (a clear) is carried out first, so that nothing queued
    // is drawn over the pixels written here.
    SDL_RenderFlush(Renderer());
    auto* base = static_cast<std::uint8_t*>(screen->pixels);
    const auto pitch = static_cast<std::size_t>(screen->pitch);
    // Pitches count bytes, so the addresses are worked out on byte pointers, with 4 bytes a pixel
    // across. At scale 2, picture row 10 begins 20 screen rows below to.y.
    for (int y = 0; y < from.h; ++y)
        WriteEnlargedRows(
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from.pixels) +
                                                   static_cast<std::size_t>(y) * from.pitch),
            from.w, s,
            base + static_cast<std::size_t>(to.y + y * s) * pitch + static_cast<std::size_t>(to.x) * 4,
            pitch);
    FinishEnlargedRows();
    ++stats.directEnlargements;
    return true;
}

void RenderSystem::DrawOverlays() {
    SDL_Renderer* r = Renderer();
    auto snapshot = overlays; // an overlay may add or remove overlays
    for (auto& entry : snapshot) {
        // Set again for each overlay, because the one before may have left its own target,
        // viewport, clip or blend mode behind.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetViewport(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        entry.draw(r, screenWidth, screenHeight);
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
}

// Reads the finished screen back, puts each pixel through the matrix and copies the result over
// the screen. DrawFrame calls it only while a matrix is set, which the code below relies on.
void RenderSystem::GradeFrame() {
    SDL_Renderer* r = Renderer();
    const int w = screenWidth, h = screenHeight;
    if (!r || w <= 0 || h <= 0) return;
    if (!graded || gradedWidth != w || gradedHeight != h) {
        if (graded) SDL_DestroyTexture(graded);
        graded = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!graded) {
            Log::Error(std::string("RenderSystem: cannot make the colour pass's picture: ") + SDL_GetError());
            colourMatrix.reset(); // drawn in colour rather than failing every frame
            return;
        }
        SDL_SetTextureBlendMode(graded, SDL_BLENDMODE_NONE);
        gradedWidth = w;
        gradedHeight = h;
    }
    gradePixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int pitch = w * 4;
    // If the screen cannot be read, the frame is shown ungraded and the matrix stays set for the
    // next one.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, gradePixels.data(), pitch) != 0) return;
    // The matrix in 8.8 fixed point, one table per term: three lookups and two adds a channel. A matrix whose
    // rows are all alike (black and white) works out one value a pixel.
    std::array<std::array<std::array<int, 256>, 3>, 3> terms{};
    bool alike = true;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A coefficient of 1.0 becomes 256 and 0.5 becomes 128.
            const int k = static_cast<int>(std::lround(colourMatrix->m[row][col] * 256.0f));
            for (int v = 0; v < 256; ++v)
                terms[row][col][v] = k * v;
            alike = alike && colourMatrix->m[row][col] == colourMatrix->m[0][col];
        }
    const auto channel = [&terms](int row, std::uint32_t p) {
        // The 128 is half of 256, so the shift rounds to the nearest value: pure red in greyscale
        // is 77 * 255 + 128 = 19763, which gives 77. The clamp catches matrices whose sums go
        // below 0 or above 255.
        const int v = (terms[row][0][(p >> 16) & 0xff] + terms[row][1][(p >> 8) & 0xff] +
                       terms[row][2][p & 0xff] + 128) >>
                      8;
        return static_cast<std::uint32_t>(std::clamp(v, 0, 255));
    };
    if (alike) {
        for (std::uint32_t& p : gradePixels) {
            const std::uint32_t y = channel(0, p);
            // The pixel's alpha is carried over unchanged, here and in the general case below.
            p = (p & 0xff000000u) | (y << 16) | (y << 8) | y;
        }
    } else {
        for (std::uint32_t& p : gradePixels)
            p = (p & 0xff000000u) | (channel(0, p) << 16) | (channel(1, p) << 8) | channel(2, p);
    }
    SDL_UpdateTexture(graded, nullptr, gradePixels.data(), pitch);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderCopy(r, graded, nullptr, nullptr);
}

void RenderSystem::SaveScreenshots() {
    if (screenshots.empty()) return;
    // Taken out of the queue first, so each request gets one attempt whether or not it succeeds.
    // The clear is there because a moved-from vector is not guaranteed to be empty.
    auto paths = std::move(screenshots);
    screenshots.clear();
    // The screen is read once for all paths, and a path that fails to save does not stop the rest.
    SurfacePtr shot = windowPtr->ReadPixels();
    for (const std::string& path : paths) {
        if (!shot) {
            Log::Error("RenderSystem: no screenshot saved to " + path);
        } else if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
            Log::Error("RenderSystem: cannot save the screenshot " + path + ": " + IMG_GetError());
        } else {
            Log::Info("RenderSystem: screenshot saved to " + path);
        }
    }
}

} // namespace eng
