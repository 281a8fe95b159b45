#include "app/StartFailure.h"

#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/Device.h"

void ReportStartFailure(std::string_view problem, const AlertOutput& alert) {
    Log::Error("{}", problem);
    // The console's line reads on from the program's name; the window's stands alone, as a sentence.
    std::string sentence(problem);
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (!sentence.ends_with('.')) sentence += '.';
    alert(Device::ProductName() + " cannot start", sentence);
}
