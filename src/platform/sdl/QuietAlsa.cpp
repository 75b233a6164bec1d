#include "platform/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace platform::sdl {

namespace {

// snd_lib_error_handler_t and snd_lib_error_set_handler, looked up at run time:
// the program does not link ALSA, SDL loads it when it looks for a device.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void Drop(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler Setter(void* library) {
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (SetErrorHandler set = Setter(library_)) set(Drop);
}

QuietAlsa::~QuietAlsa() {
    if (!library_) return;
    if (SetErrorHandler set = Setter(library_)) set(nullptr);  // ALSA's own again
    dlclose(library_);
}

}  // namespace platform::sdl
