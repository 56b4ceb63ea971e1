// A board's design in simulation behind a pseudo-terminal (make -C boards/BOARD console): the
// board's top, Verilated, its serial port on the pty at 115200 8N1 in simulated time, its DAC
// pins filtered (a third-order CIC filter to 50 kHz) into a WAV, valid at any moment (its sizes
// are written again every tenth of a second of sound, and at SIGINT or SIGTERM, which end it).
// SIGUSR1 presses the board's first button for 100 ms, SIGUSR2 its second. It prints the pty's
// path, then every few seconds how much slower than real time it runs.   console OUT.wav
// The board's ports come in as macros: CLK, RX, TX, DAC0 (and DAC1 on a board with two
// channels), DAC_W the bits of a DAC's code, BUTTON1 and BUTTON2 where the board has them (with
// BUTTON1_UP, BUTTON2_UP, the pin's level while the button is not pressed), CLK_HZ and PINS.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "Vboard.h"
#include "verilated.h"

namespace {

volatile sig_atomic_t stopping = 0, pressing1 = 0, pressing2 = 0;
void on_stop(int) {
    stopping = 1;
}
void on_press1(int) {
    pressing1 = 1;
}
void on_press2(int) {
    pressing2 = 1;
}

// Whether a button is held at this edge: a signal's press holds it for 100 ms from then.
bool held(volatile sig_atomic_t &pressing, int64_t &until, int64_t edge) {
    if (pressing) {
        pressing = 0;
        until = edge + CLK_HZ / 10;
    }
    return edge < until;
}

const int64_t rate = 50000;      // the WAV's samples a second
const int64_t r = CLK_HZ / rate; // edges a sample: 240 at 12 MHz, 500 at 25, 540 at 27

// The WAV: 16-bit PCM, PINS channels; its sizes written again by update.
struct Wav {
    FILE *f;
    uint32_t samples = 0;
    void put32(uint32_t v) {
        for (int k = 0; k < 4; k++)
            std::fputc(static_cast<int>(v >> (8 * k)) & 0xFF, f);
    }
    void put16(uint16_t v) {
        std::fputc(v & 0xFF, f);
        std::fputc(v >> 8, f);
    }
    void header() {
        const uint32_t data = samples * 2 * PINS;
        std::fseek(f, 0, SEEK_SET);
        std::fputs("RIFF", f);
        put32(36 + data);
        std::fputs("WAVEfmt ", f);
        put32(16);
        put16(1);
        put16(PINS);
        put32(rate);
        put32(rate * 2 * PINS);
        put16(2 * PINS);
        put16(16);
        std::fputs("data", f);
        put32(data);
        std::fseek(f, 0, SEEK_END);
        std::fflush(f);
    }
};

// The CIC filter of one pin: three integrators at f_clk, three combs at f_clk / r.
struct Cic {
    int64_t i1 = 0, i2 = 0, i3 = 0, c1 = 0, c2 = 0, c3 = 0;
    void edge(int64_t v) {
        i1 += v;
        i2 += i1;
        i3 += i2;
    }
    double sample() {
        int64_t y = i3 - c1;
        c1 = i3;
        const int64_t y2 = y - c2;
        c2 = y;
        const int64_t y3 = y2 - c3;
        c3 = y2;
        const double top = (1 << DAC_W) - 1;
        return 2.0 * static_cast<double>(y3) / (static_cast<double>(r) * r * r * top) - 1.0;
    }
};

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: console OUT.wav\n");
        return 2;
    }
    // The pty, its far side held open in raw mode: bytes as they are, no echo, no line editing.
    const int pty = posix_openpt(O_RDWR | O_NOCTTY);
    if (pty < 0 || grantpt(pty) != 0 || unlockpt(pty) != 0) {
        std::perror("console: a pseudo-terminal");
        return 1;
    }
    const char *path = ptsname(pty);
    const int far = open(path, O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(far, &t);
    cfmakeraw(&t);
    tcsetattr(far, TCSANOW, &t);
    fcntl(pty, F_SETFL, fcntl(pty, F_GETFL) | O_NONBLOCK);
    Wav wav{std::fopen(argv[1], "wb")};
    if (!wav.f) {
        std::perror(argv[1]);
        return 1;
    }
    wav.header();
    signal(SIGINT, on_stop);
    signal(SIGTERM, on_stop);
    signal(SIGUSR1, on_press1);
    signal(SIGUSR2, on_press2);
    std::printf("console: %s\n", path);
    std::printf("console: 115200 8N1 (picocom -b 115200 %s); kill -USR1 %d presses the first "
                "button, -USR2 the second; Ctrl-C here ends it; the sound goes to %s\n",
                path, static_cast<int>(getpid()), argv[1]);
    std::fflush(stdout);

    VerilatedContext context;
    Vboard top{&context};
    const double bit = static_cast<double>(CLK_HZ) / 115200; // edges a bit
    std::deque<uint8_t> typed;
    int64_t edge = 0, rx_start = -1, tx_start = -1, press1_end = -1, press2_end = -1;
    unsigned rx_byte = 0, tx_byte = 0;
    int tx_bits = 0;
    Cic cic[2];
    const auto began = std::chrono::steady_clock::now();
    auto said = began;
    top.RX = 1;
#ifdef BUTTON1
    top.BUTTON1 = BUTTON1_UP;
#endif
#ifdef BUTTON2
    top.BUTTON2 = BUTTON2_UP;
#endif
    while (!stopping) {
        // Every 256 edges, what has been typed.
        if ((edge & 255) == 0) {
            uint8_t buf[64];
            const ssize_t n = read(pty, buf, sizeof buf);
            for (ssize_t k = 0; k < n; k++)
                typed.push_back(buf[k]);
        }
        // rx: a frame of the next byte typed, its start bit low, 8 bits LSB first, a stop bit.
        if (rx_start < 0 && !typed.empty()) {
            rx_byte = typed.front();
            typed.pop_front();
            rx_start = edge;
        }
        if (rx_start >= 0) {
            const int k = static_cast<int>((edge - rx_start) / bit);
            top.RX = k == 0 ? 0 : k <= 8 ? (rx_byte >> (k - 1)) & 1 : 1;
            if (k >= 10)
                rx_start = -1;
        }
#ifdef BUTTON1
        top.BUTTON1 = held(pressing1, press1_end, edge) ? !BUTTON1_UP : BUTTON1_UP;
#endif
#ifdef BUTTON2
        top.BUTTON2 = held(pressing2, press2_end, edge) ? !BUTTON2_UP : BUTTON2_UP;
#endif
        top.CLK = 0;
        top.eval();
        top.CLK = 1;
        top.eval();
        // tx: a falling edge starts a frame; each bit read in its middle.
        if (tx_start < 0 && !top.TX) {
            tx_start = edge;
            tx_byte = 0;
            tx_bits = 0;
        } else if (tx_start >= 0) {
            const double at = (edge - tx_start) / bit;
            if (tx_bits < 8 && at >= 1.5 + tx_bits) {
                tx_byte |= static_cast<unsigned>(top.TX & 1) << tx_bits;
                tx_bits++;
            } else if (tx_bits == 8 && at >= 9.5) {
                const uint8_t b = static_cast<uint8_t>(tx_byte);
                if (write(pty, &b, 1) != 1) {
                    // nobody reads the far side: the byte is lost, as on a board's UART
                }
                tx_start = -1;
            }
        }
        cic[0].edge(top.DAC0);
#ifdef DAC1
        cic[1].edge(top.DAC1);
#endif
        edge++;
        if (edge % r == 0) {
            for (int p = 0; p < PINS; p++) {
                const double v = cic[p].sample() * 32767.0;
                wav.put16(static_cast<uint16_t>(static_cast<int16_t>(v > 32767    ? 32767
                                                                     : v < -32768 ? -32768
                                                                                  : v)));
            }
            wav.samples++;
            if (wav.samples % (rate / 10) == 0)
                wav.header();
            if (wav.samples % rate == 0) {
                const auto now = std::chrono::steady_clock::now();
                if (now - said > std::chrono::seconds(5)) {
                    const double wall = std::chrono::duration<double>(now - began).count();
                    const double sound = static_cast<double>(wav.samples) / rate;
                    std::printf(
                        "console: %.0f s of sound in %.0f s, %.1f times slower than real time\n",
                        sound, wall, wall / sound);
                    std::fflush(stdout);
                    said = now;
                }
            }
        }
    }
    wav.header();
    std::fclose(wav.f);
    std::printf("console: stopped; %s holds %.1f s of sound\n", argv[1],
                static_cast<double>(wav.samples) / rate);
    top.final();
    close(far);
    close(pty);
    return 0;
}
