/*
 * Runs the app with environment settings and returns its exit code.
 */
#include "app/app.h"

int main(int, char**) {
    return app::App(app::AppOptions::fromEnvironment()).run();
}
