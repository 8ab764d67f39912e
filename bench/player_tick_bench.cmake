sonvela_add_bench(player_tick_bench SOURCES player_tick_bench.cpp
                  LIBS player_window media_fake qt_bench_main)
