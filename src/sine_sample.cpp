#include "sine_sample.h"

#include <cmath>

int sine_sample(int addr) {
    // 6.2831852 stands for 2*pi; the table's values depend on this exact constant.
    double phase = static_cast<double>(addr) * 6.2831852 / 4096.0;
    return static_cast<int>(std::sin(phase) * 32767.0 + 0.5) & 0xFFFF;
}
