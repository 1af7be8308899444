#include "app/Application.h"

int main(int argc, char** argv) {
    return qv::RunQuorvex(argc, argv);
}
