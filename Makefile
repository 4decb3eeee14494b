# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test
# make load  runs varnok-server under load on loopback (README: The web service)
# make fuzz  builds the fuzz harnesses with clang and runs each for FUZZ_SECONDS (new crashes land
#            in build-fuzz/crashes; copy them to tests/fuzz/corpus/<harness>/ once mended)
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test build deps configure bench load clean fuzz

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD_DIR)/varnok; else ./$(BUILD_DIR)/varnok --headless --autoplay; fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS); fi

deps:
	@scripts/install-deps

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The web service under 200 players on loopback, then killed five times under load (about 25 s).
load: build
	./$(BUILD_DIR)/varnok-load --server $(BUILD_DIR)/varnok-server
	./$(BUILD_DIR)/varnok-load --server $(BUILD_DIR)/varnok-server --kills 5

fuzz:
	@scripts/install-deps --fuzz
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_FUZZ=ON -DVARNOK_BENCH=OFF; fi
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzz_all
	@mkdir -p $(FUZZ_DIR)/crashes
	@set -e; for f in $(FUZZ_DIR)/fuzz/fuzz_*; do \
		h=$${f##*/fuzz_}; mkdir -p $(FUZZ_DIR)/corpus/$$h; \
		echo "== $$h ($(FUZZ_SECONDS) s)"; \
		VARNOK_ASSETS=$(CURDIR)/assets $$f -max_total_time=$(FUZZ_SECONDS) \
			-dict=tests/fuzz/json.dict -max_len=65536 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_DIR)/crashes/$$h- $(FUZZ_DIR)/corpus/$$h tests/fuzz/corpus/$$h; \
	done

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
