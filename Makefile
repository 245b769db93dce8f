# The two ways in: `make play` starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: play test bench deps build-release clean

deps:
	@scripts/install-deps

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# Opens the window; where there is no display, plays the current level headless with the bot and
# keeps a screenshot of its end.
play: build-release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/release/src/app/dicesiege $(ARGS); else \
	  echo "make play: no display here, so the bot plays the current level headless (screenshot: build/play-end.png)"; \
	  ./build/release/src/app/dicesiege --headless --autoplay --screenshot build/play-end.png $(ARGS); fi

test: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build-release
	./build/release/bench/dicesiege_bench

clean:
	rm -rf build
