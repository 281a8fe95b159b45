/// pack-atlas ART_FOLDER OUTPUT_FOLDER: turns the SVG files below one folder into PNG pages and an index of sprites.
#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "atlas/Packing.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

/// Runs `job(index)` for each index on every core. Afterwards it throws what failed, naming each file.
void InParallel(const std::vector<fs::path>& files, const std::function<void(std::size_t)>& job) {
    std::vector<std::string> errors(files.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < files.size(); index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                errors[index] = fmt::format("{}: {}", files[index].string(), error.what());
            }
        }
    };
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    std::erase(errors, "");
    if (!errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

std::vector<fs::path> DrawingsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// Packs one resolution of every drawing onto new pages.
void AddPages(std::vector<Bitmap>& pages, std::vector<Drawing>& drawings, Cutout Drawing::*resolution) {
    std::vector<Cutout*> cutouts;
    for (Drawing& drawing : drawings) cutouts.push_back(&(drawing.*resolution));
    std::vector<Bitmap> added = Pack(cutouts);
    for (Cutout* cutout : cutouts) cutout->page += static_cast<int>(pages.size());
    std::ranges::move(added, std::back_inserter(pages));
}

std::string JsonOf(Vec2 a, Vec2 b) { return fmt::format("[[{},{}],[{},{}]]", a.x, a.y, b.x, b.y); }

std::string JsonOf(const Cutout& cutout) {
    return fmt::format(R"({{"page":{},"pixels":{},"box":{}}})", cutout.page,
                       JsonOf(cutout.corner + Cutout::Padding, cutout.corner + cutout.pixels.Size() - Cutout::Padding),
                       JsonOf(cutout.box.min, cutout.box.max));
}

std::string JsonOf(const Drawing& drawing) {
    return fmt::format(R"({{"frame":{},"borders":{},"full":{},"half":{}}})",
                       JsonOf(drawing.frame.min, drawing.frame.max), JsonOf(drawing.lowBorder, drawing.highBorder),
                       JsonOf(drawing.full), JsonOf(drawing.half));
}

/// Answers their entries in the index.
std::vector<std::string> SavePages(const std::vector<Bitmap>& pages, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<fs::path> files;
    std::vector<std::string> entries;
    for (const Bitmap& page : pages) {
        const fs::path file = folder.filename() / fmt::format("{}.png", files.size());
        files.push_back(folder.parent_path() / file);
        entries.push_back(fmt::format(R"({{"file":"{0}","size":[{1},{2}],"white":[{3},{3}]}})", file.string(),
                                      page.Size().x, page.Size().y, WhiteSide / 2));
    }
    InParallel(files, [&](std::size_t index) { pages[index].SavePng(files[index]); });
    return entries;
}

void BuildAtlas(const fs::path& folder, const fs::path& output) {
    const std::vector<fs::path> files = DrawingsIn(folder);
    std::vector<Drawing> drawings(files.size());
    InParallel(files, [&](std::size_t index) { drawings[index] = Drawing::Read(files[index]); });

    std::vector<Bitmap> pages;
    AddPages(pages, drawings, &Drawing::full);
    AddPages(pages, drawings, &Drawing::half);
    const std::vector<std::string> pageEntries = SavePages(pages, output / folder.filename());

    std::vector<std::string> sprites;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const fs::path name = files[index].lexically_relative(folder.parent_path()).replace_extension();
        sprites.push_back(fmt::format(R"("{}":{})", name.string(), JsonOf(drawings[index])));
    }
    const fs::path indexPath = output / (folder.filename().string() + ".json");
    std::ofstream index(indexPath);
    index << fmt::format("{{\"pages\":[\n{}],\n\"sprites\":{{\n{}}}}}\n", fmt::join(pageEntries, ",\n"),
                         fmt::join(sprites, ",\n"));
    if (!index.flush()) Fail("cannot write {}", indexPath.string());
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        if (argumentCount != 3) Fail("usage: pack-atlas ART_FOLDER OUTPUT_FOLDER");
        BuildAtlas(fs::canonical(arguments[1]), arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
