// Zolt计算器: shows the splash window at once; everything else waits for the event loop.

#include "assets/resources.h"
#include "platform/application.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
    zolt::Application application(argc, argv, ZOLT_APP_ID, zolt::kResources);
    zolt::Program program;
    program.start();
    return application.run();
}
