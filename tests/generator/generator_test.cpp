// Runs the built generator in fresh directories and checks the file it writes against the golden
// copy, its output and its exit status, including real failures: a directory in the way, missing
// permissions, a full device.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file as it must be written, byte for byte.
const std::string &golden() {
    static const std::string text = read_file(SINE_ROM_GOLDEN);
    return text;
}

void write_file(const fs::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// As root, the generator runs as "nobody", so that permission bits apply as they do for users.
bool dropping_privileges() {
    return geteuid() == 0;
}

// Makes path the runner's. Used as ASSERT_NO_FATAL_FAILURE(give_to_runner(path)), so that a
// failure here ends the test or the SetUp it is called from.
void give_to_runner(const fs::path &path) {
    if (dropping_privileges()) {
        const passwd *pw = getpwnam("nobody");
        ASSERT_NE(pw, nullptr) << "no user nobody to run the generator as";
        ASSERT_EQ(lchown(path.c_str(), pw->pw_uid, pw->pw_gid), 0) << path;
    }
}

// The command that runs a program of the build's target: empty for a native build.
const std::vector<std::string> emulator{SINE_ROM_EMULATOR};

struct Outcome {
    int status = -1;
    std::string out;
};

// A scratch area: bin/ holds a copy of the generator that any user can run, work/ is the
// directory it runs in.
class Generator : public ::testing::Test {
  protected:
    fs::path root, bin, work;

    void SetUp() override {
        const char *tmpdir = std::getenv("TMPDIR");
        std::string tmpl =
            std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/sine_rom_test.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr) << tmpl;
        root = tmpl;
        bin = root / "bin" / "sine_rom_gen";
        work = root / "work";
        fs::permissions(root, fs::perms(0755));
        fs::create_directory(root / "bin");
        fs::copy_file(SINE_ROM_GEN_PATH, bin);
        fs::permissions(bin, fs::perms(0755));
        fs::create_directory(work);
        ASSERT_NO_FATAL_FAILURE(give_to_runner(work));
    }

    void TearDown() override {
        std::error_code ec;
        fs::permissions(work, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }

    Outcome run(const std::vector<std::string> &args = {}) {
        int pipefd[2];
        Outcome result;
        if (pipe(pipefd) != 0)
            return result;
        pid_t pid = fork();
        if (pid == 0) {
            dup2(pipefd[1], STDOUT_FILENO);
            close(pipefd[0]);
            close(pipefd[1]);
            if (dropping_privileges()) {
                const passwd *pw = getpwnam("nobody");
                if (!pw || setgroups(0, nullptr) != 0 || setgid(pw->pw_gid) != 0 ||
                    setuid(pw->pw_uid) != 0)
                    _exit(127);
            }
            if (chdir(work.c_str()) != 0)
                _exit(127);
            // A cross build's program runs under the emulator that CMake names, if any.
            std::vector<char *> argv;
            for (const std::string &e : emulator)
                argv.push_back(const_cast<char *>(e.c_str()));
            argv.push_back(const_cast<char *>(bin.c_str()));
            for (const std::string &a : args)
                argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(pipefd[1]);
        char buf[256];
        ssize_t n;
        while ((n = read(pipefd[0], buf, sizeof buf)) > 0)
            result.out.append(buf, static_cast<size_t>(n));
        close(pipefd[0]);
        int wstatus = 0;
        if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
            result.status = WEXITSTATUS(wstatus);
        return result;
    }

    std::vector<std::string> listing() {
        std::vector<std::string> names;
        for (const fs::directory_entry &e : fs::directory_iterator(work))
            names.push_back(e.path().filename());
        return names;
    }
};

TEST_F(Generator, WritesExactModule) {
    Outcome r = run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(listing(), std::vector<std::string>{"sine_rom.v"});
    EXPECT_EQ(read_file(work / "sine_rom.v"), golden());
}

// The golden file's words, worked out again here in long double, and its line layout.
TEST(GoldenFile, WordsAndLayout) {
    std::vector<std::string> lines;
    std::istringstream in(golden());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1032u);
    const char *header[] = {"module  sine_rom( ",        "  input            clk, ",
                            "  input  wire[9:0] addr, ", "  output reg[15:0] dout); ",
                            "  always @(posedge clk) ",  "    case(addr) "};
    for (int n = 0; n < 6; n++)
        EXPECT_EQ(lines[n], header[n]);
    for (int addr = 0; addr <= 1023; addr++) {
        const long double word = 32767.0L * std::sin(addr * 6.2831852L / 4096.0L) + 0.5L;
        EXPECT_EQ(lines[6 + addr], "     " + std::to_string(addr) + ":dout<=\t16'd" +
                                       std::to_string(static_cast<long>(word)) + ";");
    }
    EXPECT_EQ(lines[1030], "    endcase ");
    EXPECT_EQ(lines[1031], "endmodule");
    EXPECT_EQ(golden().back(), '\n');
}

TEST_F(Generator, IgnoresArguments) {
    Outcome r = run({"--help", "-o", "other.v", "x"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(listing(), std::vector<std::string>{"sine_rom.v"});
    EXPECT_EQ(read_file(work / "sine_rom.v"), golden());
}

TEST_F(Generator, ReplacesExistingFile) {
    // A longer file is cut to the new content; a second run gives the same bytes, not twice them.
    write_file(work / "sine_rom.v", std::string(100000, 'x'));
    ASSERT_NO_FATAL_FAILURE(give_to_runner(work / "sine_rom.v"));
    EXPECT_EQ(run().status, 0);
    EXPECT_EQ(read_file(work / "sine_rom.v"), golden());
    Outcome again = run();
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(read_file(work / "sine_rom.v"), golden());
}

class GeneratorFailure : public Generator {};

TEST_F(GeneratorFailure, DirectoryInTheWay) {
    fs::create_directory(work / "sine_rom.v");
    Outcome r = run();
    EXPECT_EQ(r.out, "error");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(fs::is_directory(work / "sine_rom.v"));
    EXPECT_TRUE(fs::is_empty(work / "sine_rom.v"));
}

TEST_F(GeneratorFailure, UnwritableDirectory) {
    fs::permissions(work, fs::perms(0555));
    Outcome r = run();
    EXPECT_EQ(r.out, "error");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(listing().empty());
}

TEST_F(GeneratorFailure, ReadOnlyFile) {
    write_file(work / "sine_rom.v", "old content\n");
    ASSERT_NO_FATAL_FAILURE(give_to_runner(work / "sine_rom.v"));
    fs::permissions(work / "sine_rom.v", fs::perms(0444));
    Outcome r = run();
    EXPECT_EQ(r.out, "error");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(work / "sine_rom.v"), "old content\n");
}

TEST_F(GeneratorFailure, FullDevice) {
    fs::create_symlink("/dev/full", work / "sine_rom.v");
    Outcome r = run();
    EXPECT_EQ(r.out, "error");
    EXPECT_EQ(r.status, 255);
}

} // namespace
