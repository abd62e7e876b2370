// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditScript.h"

#include "base/ChListType.h"
#include "edit/EditChForm.h"
#include "model/ChannelTree.h"
#include "model/ListNames.h"
#include "model/clsRig_Master.h"

#include <charconv>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using F = EditChForm;

const std::vector<std::pair<std::string, F::Field>>& FieldNames() {
    static const std::vector<std::pair<std::string, F::Field>> names = {
        {"freq", F::kFreqOp},       {"dup", F::kDupDir},        {"offset", F::kFreqDup},
        {"name", F::kName},         {"ts", F::kTuningStep},     {"tone", F::kToneMode},
        {"rpt", F::kRptToneNo},     {"ctcss", F::kCtcssToneNo}, {"dtcs", F::kDtcsCodeNo},
        {"polarity", F::kDtcsMode}, {"bank", F::kBank},         {"bankch", F::kBankCh},
        {"selectch", F::kSelectCh}, {"mode", F::kModeNo},       {"skip", F::kSkipM}};
    return names;
}

std::string FieldName(F::Field field) {
    for (const auto& [name, known] : FieldNames()) {
        if (known == field) {
            return name;
        }
    }
    return {};
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

EditScript::Result Bad(const std::string& why) {
    return {EditScript::Outcome::BadLine, why, {}};
}
EditScript::Result Refused(const std::string& why) {
    return {EditScript::Outcome::Refused, OneLine(why), {}};
}

// "field=value" words, a word without "=" continuing the value before it.
bool GroupFields(const std::vector<std::string>& words,
                 std::vector<std::pair<std::string, std::string>>& fields, std::string& error) {
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            if (fields.empty()) {
                error = "\"" + word + "\" is not FIELD=VALUE";
                return false;
            }
            fields.back().second += " " + word;
            continue;
        }
        fields.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return true;
}

} // namespace

std::optional<std::int16_t> EditScript::NodeOf(const std::string& name) {
    if (const std::optional<std::int16_t> slot = ListNames::SlotOf(name)) {
        return slot;
    }
    const std::optional<int> number = WholeNumber(name);
    if (!number || *number < 2 || *number > 32) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::int16_t>(*number);
    if (ChannelTree::TreeKeyChListType(slot) == ChListType::kNone) {
        return std::nullopt;
    }
    return slot;
}

EditScript::Result EditScript::Run(clsRig_Master& master, const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    if (words.size() < 3) {
        return Bad("an operation is \"COMMAND NODE ROW\"");
    }
    const std::string& command = words[0];
    const std::optional<std::int16_t> node = NodeOf(words[1]);
    if (!node) {
        return Bad("\"" + words[1] + "\" is not a channel list");
    }
    const std::optional<int> row = WholeNumber(words[2]);
    ChannelAt at{*node, 0};
    if (!row || *row < 0 || *row >= at.Count()) {
        return Bad("row \"" + words[2] + "\" is not one of the " + std::to_string(at.Count()) +
                   " rows of " + words[1]);
    }
    at.row = static_cast<std::int16_t>(*row);
    const std::vector<std::string> rest(words.begin() + 3, words.end());
    if (command != "edit" && !rest.empty()) {
        return Bad(command + " takes no fields");
    }

    static const std::vector<std::pair<std::string, int>> kCommands = {
        {"edit", EditCommands::kEditMemory}, {"copy", EditCommands::kCopy},
        {"paste", EditCommands::kPaste},     {"clear", EditCommands::kClear},
        {"delete", EditCommands::kDelete},   {"insert", EditCommands::kInsert}};
    int entry = -1;
    for (const auto& [name, index] : kCommands) {
        if (name == command) {
            entry = index;
        }
    }
    if (entry < 0) {
        return Bad("unknown operation \"" + command + "\"");
    }
    ScopedListOnShow shown(master, at);
    if (!commands_.IsEnabled(master, at, entry)) {
        return Refused(command + " is not available on this row");
    }
    switch (entry) {
    case EditCommands::kEditMemory:
        return RunEdit(master, at, rest);
    case EditCommands::kCopy:
        commands_.Copy(master, at);
        return {};
    case EditCommands::kPaste:
        static_cast<void>(commands_.Paste(master, at));
        return {};
    case EditCommands::kClear:
        static_cast<void>(EditCommands::Clear(master, at));
        return {};
    case EditCommands::kDelete:
        static_cast<void>(EditCommands::Delete(master, at));
        return {};
    default:
        if (EditCommands::InsertRefused(master, at)) {
            return Refused(EditCommands::kMsgLastNotBlank);
        }
        static_cast<void>(EditCommands::Insert(master, at));
        return {};
    }
}

EditScript::Result EditScript::RunEdit(clsRig_Master& master, ChannelAt at,
                                       const std::vector<std::string>& words) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string error;
    if (!GroupFields(words, fields, error)) {
        return Bad(error);
    }
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, at, refusal);
    if (!session) {
        return Refused(refusal);
    }
    EditChForm form(master, at);
    form.Reset(session->workCopy, session->newChNo, session->selectChEnable);
    for (const auto& [name, value] : fields) {
        const F::Field* field = nullptr;
        for (const auto& [known, f] : FieldNames()) {
            if (known == name) {
                field = &f;
            }
        }
        if (field == nullptr) {
            return Bad("unknown field \"" + name + "\"");
        }
        if (!form.Exists(*field)) {
            return Refused("the Edit Memory dialog has no " + name + " on this list");
        }
        if (F::IsTextField(*field)) {
            form.setText(*field, value);
        } else if (!form.SelectText(*field, value)) {
            return Refused(name + " offers no \"" + value + "\" for this channel");
        }
    }
    Result result;
    for (const F::Field field : {F::kBankCh, F::kSelectCh}) {
        if (const std::string note = form.ReadingNote(field); !note.empty()) {
            result.notes.push_back(FieldName(field) + " " + note);
        }
    }
    if (form.Ok() == EditChForm::OkResult::Refused) {
        return Refused(form.Message());
    }
    static_cast<void>(EditCommands::FinishEdit(master, at, form.Channel(), form.WriteChNo()));
    return result;
}
