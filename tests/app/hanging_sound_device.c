/* Stands in for the sound library's opening of a device, as a sound server that waits for good on a lock that a
   killed program left behind. Preloaded, it makes every opening of a device hang. */
#include <unistd.h>

void* alcOpenDevice(const char* name) {
    (void)name;
    for (;;) pause();
}
