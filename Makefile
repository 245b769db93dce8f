# The two ways in: `make play` starts the game, `make test` builds and runs every test.
# The browser build: `make web` builds the page into build/web/, `make web-play` serves it,
# `make test-web` tests it under node and in Chromium.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: play test bench deps build-release clean web web-deps web-play test-web bench-web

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

# --- the browser build -------------------------------------------------------------------------
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080

# Emscripten, Chromium, node, and the web libraries built once into build/web-deps/.
web-deps:
	@scripts/install-web-deps build/web-deps

web: web-deps
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS) -- --no-print-directory
	@echo "make web: the page is in build/web/ (make web-play serves it)"

web-play: web
	@node web/serve.mjs build/web --host $(WEB_HOST) --port $(WEB_PORT)

# The scenario scripts under node against the web build, compared with the native dev build's
# dumps; then the page in the distribution's Chromium.
test-web: web
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target dicesiege -- --no-print-directory
	node tests/web/scenarios.mjs build/dev/src/app/dicesiege build/web-tree/src/app/dicesiege_node.js
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/browser.mjs

# The frame time of a battle of 300 units in headless Chromium.
bench-web: web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/measure.mjs
