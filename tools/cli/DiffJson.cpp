// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiffJson.h"

#include "JsonWriter.h"
#include "compare/ImageComparison.h"

namespace {

// Bytes leaves the switch and takes the return after it. A kind matching no case also ends up as
// "bytes".
const char* KindName(ImageDifference::Kind kind) {
    switch (kind) {
    case ImageDifference::Kind::Channel:
        return "channel";
    case ImageDifference::Kind::Setting:
        return "setting";
    case ImageDifference::Kind::Dtmf:
        return "dtmf";
    case ImageDifference::Kind::Bytes:
        break;
    }
    return "bytes";
}

// The fields depend on the kind. Bytes gets first and last. Channel gets list, number, caption,
// field, old and new. Setting gets field, old and new. Dtmf gets number, old and new. Every kind
// ends with "text", the same line the text output prints.
void WriteOne(JsonWriter& json, const ImageDifference& difference) {
    json.BeginObject();
    json.Field("kind", KindName(difference.kind));
    if (difference.kind == ImageDifference::Kind::Bytes) {
        json.Field("first", difference.first);
        json.Field("last", difference.last);
    } else {
        if (difference.kind == ImageDifference::Kind::Channel) {
            json.Field("list", difference.list);
        }
        if (difference.kind != ImageDifference::Kind::Setting) {
            json.Field("number", difference.number);
        }
        if (difference.kind == ImageDifference::Kind::Channel) {
            json.Field("caption", difference.caption);
        }
        if (difference.kind != ImageDifference::Kind::Dtmf) {
            json.Field("field", difference.field);
        }
        json.Field("old", difference.oldText);
        json.Field("new", difference.newText);
    }
    json.Field("text", difference.Text());
    json.EndObject();
}

} // namespace

// "same" is true exactly when the list is empty, and "differences" is then an empty array.
std::string DiffJson::Write(const std::vector<ImageDifference>& differences) {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    json.Field("same", differences.empty());
    json.Key("differences");
    json.BeginArray();
    for (const ImageDifference& difference : differences) {
        WriteOne(json, difference);
    }
    json.EndArray();
    json.EndObject();
    return text;
}
