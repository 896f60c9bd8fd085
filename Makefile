# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands: `make run` installs what the calculator needs, builds it alone and starts it;
# `make test` installs what the tests need too, builds everything and runs every test, then the
# sanitized build's tests, the leak check and a short fuzzing run. `make fuzz` fuzzes each target
# for a minute.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
CONFIGURE := cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test build deps deps-test bench package fuzz

deps:
	@scripts/install-deps.sh

deps-test:
	@scripts/install-deps.sh --test

run: deps
	$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target velmora
	$(BUILD_DIR)/bin/velmora

build: deps-test
	$(CONFIGURE) -DVELMORA_REQUIRE_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	scripts/sanitize.sh
	scripts/fuzz.sh 5

fuzz: deps-test
	scripts/fuzz.sh 60

bench: build
	$(BUILD_DIR)/bin/velmora-bench

# The Debian source and binary packages, built from debian/ by dpkg-buildpackage in a copy of the
# work tree, with the build's own tests; scripts/debian-build.sh SUITE builds them in a clean chroot.
package: deps-test
	DEB_BUILD_OPTIONS="parallel=$(JOBS)" scripts/debian-package.sh $(BUILD_DIR)/packages
