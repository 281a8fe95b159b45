/// Renders one file of effect recipes, or one score, into FLAC files.
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Recipes.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

Json ReadJson(const fs::path& path) {
    const std::ifstream file(path);
    if (!file) Fail("cannot read {}", path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return Json::Parse(text.str(), path);
}

void WriteClip(const fs::path& folder, const std::string& name, const Samples& samples, int channels) {
    const std::string path = folder / (name + ".flac");
    SF_INFO info{.samplerate = SampleRate, .channels = channels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // There is no handle to ask after a failed opening; a null one gives the library's last error.
    if (!file) Fail("cannot write {}: {}", path, sf_strerror(nullptr));
    const auto count = static_cast<sf_count_t>(samples.size());
    // The library counts single samples here, not frames, so a stereo clip passes both channels in
    // one count.
    const bool isWhole = sf_write_float(file, samples.data(), count) == count;
    // Closing comes first so that the file is closed even after a short write. It also finishes
    // the encoding, so its own failure matters too.
    if (sf_close(file) != 0 || !isWhole) Fail("cannot write all of {}: is the disk full?", path);
}

void Render(std::string_view kind, const Json& instruments, const fs::path& source, const fs::path& folder) {
    const Json recipes = ReadJson(source);
    // A score is one clip, named after its file: "farm.json" becomes "farm.flac".
    if (kind == "track") return WriteClip(folder, source.stem(), RenderTrack(recipes, instruments), 2);
    if (kind != "effects") Fail("'{}' is neither 'effects' nor 'track'", kind);
    // Each clip is written before the next is rendered, so a failure leaves the earlier ones in
    // the folder.
    for (const auto& [name, recipe] : recipes.Members()) WriteClip(folder, name, RenderEffect(recipe, instruments), 1);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The program's own name counts as the first of the five.
        if (count != 5) Fail("usage: render-sounds effects|track INSTRUMENTS.json RECIPES.json FOLDER");
        Render(arguments[1], ReadJson(arguments[2]), arguments[3], arguments[4]);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
