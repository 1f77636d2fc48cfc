# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`. Both install what is missing,
# configure and build first.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= 2
# Optimised, without debugging information: it doubled the time of a fresh `make run` (the
# sanitizer build keeps it, for its reports). CMAKE_FLAGS=-DCMAKE_BUILD_TYPE=RelWithDebInfo
# brings it back.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
# A new build folder is made for Ninja, which compiles a library's users while the library is
# still being compiled (make waits for it to be linked first): a fresh `make run` takes about
# a fifth less time. A folder made earlier keeps the generator it was made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
# Warnings stop the build only when asked (continuous integration passes WERROR=ON): a newer
# compiler's new warning must not keep a user from building.
WERROR ?= OFF

.PHONY: all deps configure build program installed run test test-x11 test-sanitize bench install
.PHONY: package clean
PREFIX ?= /usr/local

all: build

deps:
	@bash scripts/install-deps.sh

# Configured on every build, so a changed WERROR reaches a build folder that already exists.
configure: deps
	cmake -S . -B $(BUILD) $(call generator,$(BUILD)) $(CMAKE_FLAGS) -DMORVANEX_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# What `make run` builds: the program, the command line tool and everything the program opens
# on first use (the printing and SVG module, the plot module, the English translations),
# without tests and benchmarks. `make install` builds these and the manual pages (the
# `installed` target below).
PROGRAM_TARGETS = morvanex morvanex-cli morvanex-output morvanex-plot morvanex-translations
program: configure
	cmake --build $(BUILD) -j$(JOBS) --target $(PROGRAM_TARGETS)

# What `make install` and `make package` copy: the program and its modules, morvanex-cli, the
# manual pages and the package's documents, without the tests and benchmarks.
installed: configure
	cmake --build $(BUILD) -j$(JOBS) --target morvanex-installed

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "morvanex: no display to open a window on (DISPLAY is not set); run it from a desktop session."; \
	  exit 1; \
	fi
	./$(BUILD)/src/morvanex

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The scenarios again on a real X server (Xvfb), with the platform's own window activation.
test-x11: build
	bash scripts/scenarios-on-x11.sh $(BUILD)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) $(call generator,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=Debug \
	  -DMORVANEX_SANITIZE=ON -DMORVANEX_BENCH=OFF \
	  -DMORVANEX_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

bench: build
	./$(BUILD)/tools/bench/morvanex-bench
	./$(BUILD)/tools/bench/morvanex-graph-bench
	./$(BUILD)/tools/bench/morvanex-lc-bench
	./$(BUILD)/tools/bench/morvanex-lc-synthesis-bench
	./$(BUILD)/tools/bench/morvanex-active-bench
	./$(BUILD)/tools/bench/morvanex-tool-run-bench
	./$(BUILD)/tools/bench/morvanex-xtal-bench
	./$(BUILD)/tools/bench/morvanex-handycalc-bench
	./$(BUILD)/tools/bench/morvanex-rcfilter-bench
	./$(BUILD)/tools/bench/morvanex-rfpsn-bench
	./$(BUILD)/tools/bench/morvanex-afpsn-response-bench
	./$(BUILD)/tools/bench/morvanex-afpsn-optimum-bench
	./$(BUILD)/tools/bench/morvanex-afpsn-parts-bench
	./$(BUILD)/tools/bench/morvanex-circuit-bench
	./$(BUILD)/tools/bench/morvanex-filter-response-bench
	bash scripts/measure-cli.sh $(BUILD)/src/cli/morvanex-cli

# The programs, their modules and manual pages, the desktop entry and the icon, where a Linux
# desktop finds them.
install: installed
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, $(BUILD)/morvanex_VERSION_ARCH.deb (CPack); an older version's package
# is removed so that one .deb is left.
package: installed
	rm -f $(BUILD)/morvanex_*.deb
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
