#!/usr/bin/env bash
# Builds the program and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
vx9_install_packages
vx9_configure_and_build build
vx9_run_tests build 600
