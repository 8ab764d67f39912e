# The main of the benchmarks that need a QApplication.
add_library(qt_bench_main STATIC qt_bench_main.cpp)
target_link_libraries(qt_bench_main PUBLIC benchmark::benchmark Qt6::Widgets)

sonvela_add_bench(hostile_song_bench SOURCES hostile_song_bench.cpp
                  LIBS player_window media_fake qt_bench_main)
