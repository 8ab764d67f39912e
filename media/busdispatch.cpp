/*
 * Installs a sync handler on the pipeline's bus. It runs on whichever thread posts a message,
 * filters by the type mask, and queues each wanted message as a call on the receiver's thread. The
 * Dispatch record is the handler's user data and is freed through freeDispatch once the handler is
 * replaced. Every message ends in GST_BUS_DROP, so the bus queue stays empty.
 */
#include "media/busdispatch.h"

#include <gst/gst.h>

#include <QObject>

#include <memory>

namespace {

struct Dispatch {
    GstElement* pipeline; // not owned: the bus lives inside it
    QObject* receiver;
    unsigned types;
    std::function<void(GstMessage*)> handle;
};

GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer data) {
    const auto* dispatch = static_cast<const Dispatch*>(data);
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    // State changes of child elements are dropped; only the pipeline's own pass.
    const bool wanted = (type & dispatch->types) &&
                        (type != GST_MESSAGE_STATE_CHANGED ||
                         GST_MESSAGE_SRC(message) == GST_OBJECT_CAST(dispatch->pipeline));
    if (wanted) {
        // Queued to the receiver: dropped with the event if the receiver goes.
        std::shared_ptr<GstMessage> held(message, &gst_message_unref);
        // The handler is copied into the call, so it does not depend on Dispatch, which
        // stopBusDispatch frees.
        auto handle = dispatch->handle;
        QMetaObject::invokeMethod(
            dispatch->receiver, [handle, held] { handle(held.get()); }, Qt::QueuedConnection);
        return GST_BUS_DROP; // the reference now belongs to `held`
    }
    gst_message_unref(message);
    return GST_BUS_DROP;
}

void freeDispatch(gpointer data) {
    delete static_cast<Dispatch*>(data);
}

} // namespace

void startBusDispatch(GstElement* pipeline, QObject* receiver, unsigned types,
                      std::function<void(GstMessage*)> handle) {
    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(
        bus, &onMessage, new Dispatch{pipeline, receiver, types, std::move(handle)}, &freeDispatch);
    gst_object_unref(bus);
}

void stopBusDispatch(GstElement* pipeline) {
    GstBus* bus = gst_element_get_bus(pipeline);
    // Flushing first drops anything posted while stopping; replacing the handler then frees the
    // Dispatch through freeDispatch.
    gst_bus_set_flushing(bus, TRUE);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
}
