# The two commands of the README: `make run` and `make test`. Both install what
# is missing, configure and build first; `make run` builds only the program and
# what it loads, `make test` everything.
BUILD_DIR ?= build
ifeq ($(CI),true)
WERROR := ON
SANITIZE := ON
BUILD_TYPE := RelWithDebInfo
else
WERROR := OFF
SANITIZE := OFF
# The fast build, with debug information: the one a user runs and the
# benchmarks measure.
BUILD_TYPE := Release
endif
CONFIG_FLAGS := -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZUL_WERROR=$(WERROR) -DZUL_SANITIZE=$(SANITIZE)
JOBS := $(shell nproc)
# The terminal, the connector that its trade side loads with dlopen and the
# local brokerage test service that scripts/run starts beside it.
RUN_TARGETS := zulKOR tsKOR brokersim

.PHONY: all bootstrap configure build run test clean

all: build

bootstrap:
	@scripts/bootstrap

# CMake runs again by itself when a CMake file changed: it is called here only
# for a new build folder or one configured with other options.
configure: bootstrap
	@if [ ! -f $(BUILD_DIR)/build.ninja ] \
	    || ! grep -qsx 'ZUL_WERROR:BOOL=$(WERROR)' $(BUILD_DIR)/CMakeCache.txt \
	    || ! grep -qsx 'ZUL_SANITIZE:BOOL=$(SANITIZE)' $(BUILD_DIR)/CMakeCache.txt \
	    || ! grep -qsx 'CMAKE_BUILD_TYPE:STRING=$(BUILD_TYPE)' $(BUILD_DIR)/CMakeCache.txt; then \
	    cmake -S . -B $(BUILD_DIR) -G Ninja $(CONFIG_FLAGS) > $(BUILD_DIR).configure.log 2>&1 \
	        || { cat $(BUILD_DIR).configure.log; exit 1; }; \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)
	@scripts/run $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 300

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR).configure.log
