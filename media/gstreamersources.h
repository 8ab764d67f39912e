#pragma once

// Initialises GStreamer once per process and leaves it able to read only
// local files (filesrc) and http/https (souphttpsrc, which is told not to
// follow redirects). Every other element that opens a URI by itself (fd,
// multifile, udp, srt, rtsp, ... sources) and every adaptive-streaming or
// network demuxer is taken out of the process-wide registry, also when its
// plugin is loaded later. Cheap after the first call; call it before
// building any pipeline.
void restrictGStreamerSources();
