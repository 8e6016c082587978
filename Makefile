# Everything a fresh Debian machine needs: `make run` plays, `make test` checks.
# The build itself is CMake with the presets of CMakePresets.json.

JOBS ?= 2

.PHONY: all run test sanitize format clean deps configure build package

all: build

deps:
	@scripts/install-deps.sh

# Configured once; afterwards the build re-runs CMake by itself when a
# CMakeLists.txt changes.
configure: deps
	@test -f build/build.ninja || cmake --preset default

build: configure
	cmake --build --preset default -j$(JOBS)

run: build
	./build/bin/torgov

# The tests run without a display.
test: build
	QT_QPA_PLATFORM=offscreen ctest --preset default

# The Debian package of the game, made from the same build.
package: build
	cd build && cpack
	@echo "package: $$(ls build/torgov_*.deb)"

sanitize: deps
	@test -f build-sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize -j$(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset sanitize

format:
	find $(wildcard src tests bench tools fuzz) \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r clang-format -i

clean:
	rm -rf build build-sanitize
