#pragma once

#include <functional>

class QObject;
struct _GstElement;
struct _GstMessage;

// Hands a pipeline's bus messages to a Qt object's thread. GStreamer posts
// them from its own threads; `handle` runs in the receiver's thread, once
// for each message of the `types` (a GstMessageType mask) and only while
// the receiver lives. State changes are passed on only for the pipeline
// itself. Every message is taken off the bus, so none piles up.
void startBusDispatch(_GstElement* pipeline, QObject* receiver, unsigned types,
                      std::function<void(_GstMessage*)> handle);

// Ends the hand-over. Call it once the pipeline is shut down (NULL state),
// before the receiver goes.
void stopBusDispatch(_GstElement* pipeline);
