// The least a program can do to leave sine_rom.v behind: the file's bytes, built in, written with
// one write(). The benchmark's lower bound for a whole run of the generator.
#include <fcntl.h>
#include <unistd.h>

namespace {
const unsigned char text[] = {
#include "rom_bytes.inc"
};
} // namespace

int main() {
    int fd = open("sine_rom.v", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        return 1;
    bool written = write(fd, text, sizeof text) == static_cast<ssize_t>(sizeof text);
    return close(fd) == 0 && written ? 0 : 255;
}
