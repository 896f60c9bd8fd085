# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands: `make run` builds and starts the calculator, `make test` builds and runs
# every test, then the sanitized build's tests, the leak check and a short fuzzing run. Both
# install missing Debian packages first. `make fuzz` fuzzes each target for a minute.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps bench package fuzz

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/velmora

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	scripts/sanitize.sh
	scripts/fuzz.sh 5

fuzz: deps
	scripts/fuzz.sh 60

bench: build
	$(BUILD_DIR)/bin/velmora-bench

package: build
	cmake --build $(BUILD_DIR) --target package
