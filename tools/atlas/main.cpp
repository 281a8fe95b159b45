/// pack-atlas ART_FOLDER OUTPUT_FOLDER: turns the SVG files below one folder into a file of pictures and its index.
#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "atlas/Drawing.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

/// Runs `job(index)` for each index on every core. Afterwards it throws what failed, naming each file.
void InParallel(const std::vector<fs::path>& files, const std::function<void(std::size_t)>& job) {
    // Each worker writes only to the slot of the index it took, so the strings need no lock, and
    // the failures are listed in the order of the files.
    std::vector<std::string> errors(files.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one worker, and a worker ends at its first
        // index past the end. With 3 files and 8 workers, 0 to 2 are worked on and 3 to 10 send
        // the workers home.
        for (std::size_t index = next++; index < files.size(); index = next++) {
            // An exception that left a thread's function would end the whole program. Kept as
            // text, it lets the worker go on to the next file.
            try {
                job(index);
            } catch (const std::exception& error) {
                errors[index] = fmt::format("{}: {}", files[index].string(), error.what());
            }
        }
    };
    // The count of cores is 0 where the system cannot tell it.
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers) worker = std::thread(work);
    // The errors may be read only once every worker has been joined.
    for (std::thread& worker : workers) worker.join();
    // An empty slot means that its job went well, as a failure has at least its file's name in it.
    std::erase(errors, "");
    if (!errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

std::vector<fs::path> DrawingsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // The iterator promises no order. Sorting keeps the offsets and the index the same from one
    // run to the next.
    std::ranges::sort(files);
    return files;
}

// Gives an array of pairs, such as [[1.5,2.5],[3.5,4.5]], and [] for no points.
std::string JsonOf(const std::vector<Vec2>& points) {
    std::vector<std::string> pairs;
    pairs.reserve(points.size());
    for (const Vec2& point : points) pairs.push_back(fmt::format("[{},{}]", point.x, point.y));
    return fmt::format("[{}]", fmt::join(pairs, ","));
}

std::string JsonOf(Vec2 a, Vec2 b) { return JsonOf(std::vector{a, b}); }

/// Appends the cutout to `pictures`, and answers its entry in the index.
std::string Store(const Cutout& cutout, std::string& pictures) {
    // Taken before the bytes are appended, so it is where they begin: after 100 bytes, a picture
    // of 40 gets offset 100 and the next one 140.
    const std::size_t offset = pictures.size();
    pictures += cutout.png;
    return fmt::format(R"({{"offset":{},"length":{},"size":[{},{}],"box":{},"hull":{}}})", offset, cutout.png.size(),
                       cutout.size.x, cutout.size.y, JsonOf(cutout.box.min, cutout.box.max), JsonOf(cutout.hull));
}

std::string Store(const Drawing& drawing, std::string& pictures) {
    // Stored in statements of their own, because the order in which a call's arguments are
    // evaluated is not fixed, and each call moves the end of `pictures`.
    const std::string full = Store(drawing.full, pictures);
    const std::string half = Store(drawing.half, pictures);
    return fmt::format(R"({{"frame":{},"borders":{},"full":{},"half":{}}})",
                       JsonOf(drawing.frame.min, drawing.frame.max), JsonOf(drawing.lowBorder, drawing.highBorder),
                       full, half);
}

void Save(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, bytes could still wait in the buffer when the stream is tested, and a
    // full disk would go unnoticed. A file that did not open fails here too.
    if (!(file << bytes).flush()) Fail("cannot write {}", path.string());
}

void BuildAtlas(const fs::path& folder, const fs::path& output) {
    const std::vector<fs::path> files = DrawingsIn(folder);
    // Has its full size before the threads start, so that each can assign its own element while
    // none of them moves.
    std::vector<Drawing> drawings(files.size());
    // Throws if any drawing failed, before anything is written to the output folder.
    InParallel(files, [&](std::size_t index) { drawings[index] = Drawing::Read(files[index]); });

    std::string pictures;
    std::vector<std::string> sprites;
    for (std::size_t index = 0; index < files.size(); ++index) {
        // Relative to the parent, so the folder's own name stays in front: for /art/farm, the file
        // /art/farm/crops/wheat.svg becomes farm/crops/wheat.
        const fs::path name = files[index].lexically_relative(folder.parent_path()).replace_extension();
        sprites.push_back(fmt::format(R"("{}":{})", name.string(), Store(drawings[index], pictures)));
    }
    const std::string atlas = folder.filename();
    fs::create_directories(output);
    Save(output / (atlas + ".pictures"), pictures);
    Save(output / (atlas + ".json"),
         fmt::format("{{\"pictures\":\"{}.pictures\",\"sprites\":{{\n{}}}}}\n", atlas, fmt::join(sprites, ",\n")));
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        if (argumentCount != 3) Fail("usage: pack-atlas ART_FOLDER OUTPUT_FOLDER");
        // The canonical path has no dot or slash at its end, so its last part is the name that the
        // atlas takes. A folder that does not exist throws here.
        BuildAtlas(fs::canonical(arguments[1]), arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
