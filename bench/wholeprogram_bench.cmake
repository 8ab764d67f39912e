# Whole-program benchmarks, run by tools/run-benchmarks.sh (never as tests).
add_library(bench_support STATIC benchsong.cpp benchsong.h benchlaunch.cpp benchlaunch.h
            benchstats.h)
target_include_directories(bench_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bench_support PUBLIC songdata Qt6::Core)
target_compile_definitions(bench_support PRIVATE
  SONVELA_BENCH_BIN_DIR="${SONVELA_OUTPUT_DIR}" SONVELA_BENCH_DIR="${CMAKE_BINARY_DIR}/bench")

sonvela_add_bench(lyric_latency_bench SOURCES lyric_latency_bench.cpp
                  LIBS bench_support player_window media Qt6::Widgets)
sonvela_add_bench(cpu_use_bench SOURCES cpu_use_bench.cpp LIBS bench_support)
sonvela_add_bench(playlist_load_bench SOURCES playlist_load_bench.cpp
                  LIBS bench_support player_window media_fake Qt6::Widgets)

pkg_check_modules(XCB IMPORTED_TARGET xcb)
if(XCB_FOUND)
  sonvela_add_bench(startup_bench SOURCES startup_bench.cpp LIBS bench_support PkgConfig::XCB)
endif()

# The reference programs the benchmarks start.
foreach(reference plain_playback trivial_window)
  add_executable(${reference} ${reference}.cpp)
  set_target_properties(${reference} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endforeach()
target_link_libraries(plain_playback PRIVATE Qt6::Widgets Qt6::Multimedia Qt6::MultimediaWidgets)
target_link_libraries(trivial_window PRIVATE Qt6::Widgets)
