# The two commands of the README: `make run` and `make test`. Both install what
# is missing, configure and build first.
BUILD_DIR ?= build
ifeq ($(CI),true)
CONFIG_FLAGS := -DZUL_WERROR=ON -DZUL_SANITIZE=ON
else
CONFIG_FLAGS := -DZUL_WERROR=OFF -DZUL_SANITIZE=OFF
endif
JOBS := $(shell nproc)

.PHONY: all bootstrap configure build run test clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CONFIG_FLAGS) > $(BUILD_DIR).configure.log 2>&1 || (cat $(BUILD_DIR).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 300

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR).configure.log
