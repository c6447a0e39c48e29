# Two commands do everything on a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PACKAGES := g++ cmake make python3 tmux time libgtest-dev libgmock-dev libbenchmark-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && $(SUDO) apt-get install -y -q $$missing; \
	fi

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The result files go to results/.
run: build
	@mkdir -p results
	@cd results && ../$(BUILD_DIR)/periodos

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The engine benchmark, then whole runs for B = 9967 against the floor of their write calls.
bench: build
	$(BUILD_DIR)/periodos_bench
	python3 bench/whole_run.py 9967

clean:
	rm -rf $(BUILD_DIR)
