// A Windows program that ends as its argument says, for the test of how the suite reads a program's end:
//   exit N      ends with exit code N
//   crash       writes through a null pointer
//   unfinished  starts a test runner's run (the file TEST_PREMATURE_EXIT_FILE names, as GoogleTest makes it)
//               and ends with 0 before the run is over

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "crash") == 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "unfinished") == 0) {
        if (const char* running = std::getenv("TEST_PREMATURE_EXIT_FILE")) {
            if (std::FILE* file = std::fopen(running, "w")) std::fclose(file);
        }
        return 0;
    }
    std::fputs("usage: outcome.exe exit N | crash | unfinished\n", stderr);
    return 2;
}
