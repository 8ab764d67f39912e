sonvela_add_bench(hostile_song_bench SOURCES hostile_song_bench.cpp
                  LIBS player_window media_fake Qt6::Widgets)
