#ifndef SINE_SAMPLE_H
#define SINE_SAMPLE_H

// Word stored at ROM address addr (0..1023): the first quarter of a sine period sampled at 4096
// points per period, scaled to a peak of 32767 and rounded to the nearest whole number.
int sine_sample(int addr);

#endif
