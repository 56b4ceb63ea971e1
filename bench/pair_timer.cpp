// Times two commands in alternating pairs and reports the median wall time of each, the median of
// the per-pair ratios A/B, and the peak resident memory of each.
//   pair_timer RUNS -- COMMAND_A ARGS... -- COMMAND_B ARGS...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample {
    double seconds;
    long max_rss_kib;
};

// Runs one command to completion and fills out; returns false if the fork, the wait or the command
// itself fails, leaving out unusable.
bool run_once(char *const *argv, Sample &out) {
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        // Reached only if execvp fails; _exit skips flushing stdio buffers inherited from the
        // parent, and 127 makes the run count as failed.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports this child's usage alone, whereas RUSAGE_CHILDREN would mix the peaks of both
    // commands.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return false;
    clock_gettime(CLOCK_MONOTONIC, &end);
    // The nanosecond difference may be negative: from 1.9 s to 3.1 s gives 2 - 0.8 = 1.2.
    out.seconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                  static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
    out.max_rss_kib = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; 1, 2, 4, 9 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<char *> a, b;
    int split = 0;
    // A third "--" makes split 3, rejected below, so neither command can take a bare "--"
    // argument.
    for (int i = 2; i < argc; i++) {
        if (std::strcmp(argv[i], "--") == 0)
            split++;
        else
            (split == 1 ? a : b).push_back(argv[i]);
    }
    // Text that is not a number gives 0, which the check below rejects.
    int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || split != 2 || a.empty() || b.empty()) {
        std::fprintf(stderr, "usage: pair_timer RUNS -- COMMAND_A... -- COMMAND_B...\n");
        return 2;
    }
    // execvp needs a null-terminated array; added after the empty checks, which it would defeat.
    a.push_back(nullptr);
    b.push_back(nullptr);

    std::vector<double> ta, tb, ratio;
    long rss_a = 0, rss_b = 0;
    for (int i = 0; i < runs; i++) {
        Sample sa{}, sb{};
        // Alternate which command goes first, so that neither always runs on a warmer machine.
        bool ok = i % 2 ? run_once(b.data(), sb) && run_once(a.data(), sa)
                        : run_once(a.data(), sa) && run_once(b.data(), sb);
        if (!ok) {
            std::fprintf(stderr, "pair_timer: a command failed\n");
            return 1;
        }
        ta.push_back(sa.seconds);
        tb.push_back(sb.seconds);
        // Dividing within a pair cancels slow drift that affects both runs alike.
        ratio.push_back(sa.seconds / sb.seconds);
        rss_a = std::max(rss_a, sa.max_rss_kib);
        rss_b = std::max(rss_b, sb.max_rss_kib);
    }
    std::printf("pairs:                 %d\n", runs);
    std::printf("median wall time A:    %.1f us\n", median(ta) * 1e6);
    std::printf("median wall time B:    %.1f us\n", median(tb) * 1e6);
    std::printf("median ratio A/B:      %.3f\n", median(ratio));
    std::printf("peak RSS A:            %ld KiB\n", rss_a);
    std::printf("peak RSS B:            %ld KiB\n", rss_b);
    return 0;
}
