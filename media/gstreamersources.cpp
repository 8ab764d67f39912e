#include "media/gstreamersources.h"

#include <gst/gst.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string_view>

namespace {

// The only elements that may turn a URI into data.
constexpr std::array<std::string_view, 2> kAllowedSources = {"filesrc", "souphttpsrc"};

// Media types of manifests and session descriptions: whatever reads them
// goes on to fetch the URIs they name.
constexpr std::array<const char*, 5> kManifestTypes = {"application/x-hls", "application/dash+xml",
                                                       "application/vnd.ms-sstr+xml",
                                                       "application/sdp", "text/uri-list"};

bool contains(const char* text, const char* part) {
    return text && std::strstr(text, part);
}

bool readsManifests(GstElementFactory* factory) {
    for (const GList* item = gst_element_factory_get_static_pad_templates(factory); item;
         item = item->next) {
        const auto* pad = static_cast<const GstStaticPadTemplate*>(item->data);
        if (pad->direction == GST_PAD_SINK &&
            std::any_of(kManifestTypes.begin(), kManifestTypes.end(),
                        [&](const char* type) { return contains(pad->static_caps.string, type); }))
            return true;
    }
    return false;
}

// A URI source other than the allowed ones, or a demuxer that fetches
// further URIs (adaptive streaming, network sessions).
bool opensOtherUris(GstPluginFeature* feature) {
    if (!GST_IS_ELEMENT_FACTORY(feature))
        return false;
    auto* factory = GST_ELEMENT_FACTORY(feature);
    if (gst_element_factory_get_uri_type(factory) == GST_URI_SRC)
        return std::find(kAllowedSources.begin(), kAllowedSources.end(),
                         std::string_view(gst_plugin_feature_get_name(feature))) ==
               kAllowedSources.end();
    const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    if (contains(klass, "Demuxer") && (contains(klass, "Adaptive") || contains(klass, "Network")))
        return true;
    return readsManifests(factory);
}

// Elements of a plugin that is already loaded point at their factory, so
// a factory taken out is kept alive for the life of the process.
void takeOut(GstRegistry* registry, GstPluginFeature* feature) {
    gst_object_ref(feature);
    gst_registry_remove_feature(registry, feature);
}

// A plugin that loads registers all its elements again, the removed ones
// included.
void onFeatureAdded(GstRegistry* registry, GstPluginFeature* feature, gpointer) {
    if (opensOtherUris(feature))
        takeOut(registry, feature);
}

// An element that follows HTTP redirects by itself is told not to, before
// it starts: a redirect may lead anywhere, this machine included.
gboolean onElementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 2)
        return TRUE;
    auto* element = static_cast<GObject*>(g_value_get_object(&values[1]));
    const GParamSpec* spec =
        element ? g_object_class_find_property(G_OBJECT_GET_CLASS(element), "automatic-redirect")
                : nullptr;
    if (spec && spec->value_type == G_TYPE_BOOLEAN && (spec->flags & G_PARAM_WRITABLE))
        g_object_set(element, "automatic-redirect", FALSE, nullptr);
    return TRUE; // stay for every later emission
}

// Every element of a pipeline is added to a bin, also inside the bins that
// playbin builds by itself; a hook on the bins' "element-added" signal sees
// them all.
void watchNewElements() {
    g_type_class_unref(g_type_class_ref(GST_TYPE_BIN));
    const guint added = g_signal_lookup("element-added", GST_TYPE_BIN);
    g_signal_add_emission_hook(added, 0, &onElementAdded, nullptr, nullptr);
}

} // namespace

void restrictGStreamerSources() {
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        GstRegistry* registry = gst_registry_get();
        g_signal_connect(registry, "feature-added", G_CALLBACK(&onFeatureAdded), nullptr);
        GList* features = gst_registry_get_feature_list(registry, GST_TYPE_ELEMENT_FACTORY);
        for (GList* item = features; item; item = item->next) {
            auto* feature = GST_PLUGIN_FEATURE(item->data);
            if (opensOtherUris(feature))
                takeOut(registry, feature);
        }
        gst_plugin_feature_list_free(features);
        watchNewElements();
    });
}
