/*
 * Draws the blossoms of the configured flowers ahead of time, at the exact pixel size the book
 * needs. Prepare makes a list of jobs and hands it to a worker, which fills in one bitmap a step;
 * when it finishes, the bitmaps move into `ready`, where Blossom looks them up by flower id. The
 * pixel size ties these together: it tells whether a new run is needed and whether a finished one
 * still counts.
 */
#include "garden/book/BookPictures.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "framework/workers/Worker.h"
#include "framework/workers/WorkerBehaviour.h"
#include "garden/FlowerManager.h"
#include "garden/GardenConfig.h"
#include "platform/Platform.h"

/// Rasterises one picture a step, with a renderer of its own: only its SVG library is used, which shares nothing.
class BookPictureWorker final : public Pellorin::Worker {
public:
    struct Job {
        int flowerId;
        Sprite sprite;
        std::shared_ptr<const Bitmap> bitmap;
    };

    BookPictureWorker(std::string artFolder, std::string pictureCache, std::vector<Job> jobs, Vec2 pixels)
        : artFolder(std::move(artFolder)),
          pictureCache(std::move(pictureCache)),
          jobs(std::move(jobs)),
          pixels(pixels) {}
    // Waits here, while the jobs and the renderer that DoWork uses still exist; members are
    // destroyed after this body.
    ~BookPictureWorker() override { StopAndWait(); }

    const std::vector<Job>& Jobs() const { return jobs; }

private:
    void Begin() override { renderer = std::make_unique<Renderer>(artFolder, pictureCache); }
    void DoWork() override {
        // Tested before a job is taken, so an empty list stops at once and the division below
        // never sees a size of 0.
        if (next == jobs.size()) return Stop();
        Job& job = jobs[next++];
        job.bitmap = std::make_shared<const Bitmap>(
            renderer->Rasterize(job.sprite, static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
        // `next` has already moved on, so it equals the jobs done: the first of four reports 0.25
        // and the last 1.
        SetProgress(static_cast<float>(next) / static_cast<float>(jobs.size()));
    }

    std::string artFolder;
    std::string pictureCache;
    std::vector<Job> jobs;
    Vec2 pixels;
    std::unique_ptr<Renderer> renderer;
    std::size_t next = 0;
};

void BookPictures::Prepare() {
    const float scale = Engine::Current().GetCanvas().ToPixels().xAxis.x;
    // Rounded as the painter rounds a picture's rectangle, so that the bitmap is copied pixel for pixel.
    const auto pixelsOf = [scale](float length) { return std::floor(length * scale + 0.513f); };
    const Vec2 wanted{pixelsOf(plantSize.x), pixelsOf(plantSize.y)};
    // Without a size from the layout there is nothing to draw: a length of 0 gives floor(0.513) =
    // 0.
    if (wanted.x < 1 || wanted.y < 1) return;
    // The weak pointer expires with its worker, so a run that ended without pictures can be
    // started again.
    if (wanted == pixels && (!ready.empty() || !running.expired())) return;

    pixels = wanted;
    // Pictures of the old size go at once; until the new ones arrive, Blossom returns an empty
    // sprite.
    ready.clear();
    std::vector<BookPictureWorker::Job> jobs;
    for (const Flower& flower : RunWide<GardenConfig>().flowers) {
        jobs.push_back({.flowerId = flower.id, .sprite = FlowerManager::GetBigFlowerSprite(flower)});
    }
    auto worker = std::make_shared<BookPictureWorker>(
        Machine().AssetPath("art"), Engine::Current().GetRenderer().PictureCache(), std::move(jobs), pixels);
    running = worker;
    Pellorin::WorkerBehaviour::StartWorker(worker, [this, wanted](Pellorin::Worker& finished) {
        // The resolution changed while this worker ran, so its pictures have the wrong size and a
        // later run supplies the right ones.
        if (wanted != pixels) return;
        for (const auto& job : static_cast<BookPictureWorker&>(finished).Jobs()) {
            // A job that was not reached has no bitmap and is left out, so Blossom stays empty for
            // that flower.
            if (job.bitmap) ready[job.flowerId] = Sprite(job.bitmap);
        }
    });
}

Sprite BookPictures::Blossom(const Flower& flower) const {
    const auto picture = ready.find(flower.id);
    return picture == ready.end() ? Sprite() : picture->second;
}
