// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditScript.h"

#include "base/ChListType.h"
#include "base/ChannelSlots.h"
#include "base/ShownText.h"
#include "base/TextTrim.h"
#include "edit/ChannelOrder.h"
#include "edit/ChannelSetField.h"
#include "edit/EditChForm.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace {

using F = EditChForm;

// One table serves both lookups: FieldNamed maps a script's field word to an EditChForm field, and
// FieldName maps it back when RunEdit labels a reading note. Each name and each field appears
// once, so both directions give the same pair.
const std::vector<std::pair<std::string, F::Field>>& FieldNames() {
    static const std::vector<std::pair<std::string, F::Field>> names = {
        {"freq", F::kFreqOp},       {"dup", F::kDupDir},        {"offset", F::kFreqDup},
        {"name", F::kName},         {"ts", F::kTuningStep},     {"tone", F::kToneMode},
        {"rpt", F::kRptToneNo},     {"ctcss", F::kCtcssToneNo}, {"dtcs", F::kDtcsCodeNo},
        {"polarity", F::kDtcsMode}, {"bank", F::kBank},         {"bankch", F::kBankCh},
        {"selectch", F::kSelectCh}, {"mode", F::kModeNo},       {"skip", F::kSkipM}};
    return names;
}

// Returns the script word for a field, or an empty string for a field the table lacks.
std::string FieldName(F::Field field) {
    for (const auto& [name, known] : FieldNames()) {
        if (known == field) {
            return name;
        }
    }
    return {};
}

// Matching is exact and case-sensitive: "Freq" or "freq " is unknown, and the callers report it as
// a bad line.
std::optional<F::Field> FieldNamed(const std::string& name) {
    for (const auto& [known, field] : FieldNames()) {
        if (known == name) {
            return field;
        }
    }
    return std::nullopt;
}

// Parses a whole decimal int with std::from_chars, which takes a leading '-' but no '+', no spaces
// and no trailing text. For example, "12" gives 12, "12a" and "" give nothing, and a number beyond
// int's range gives nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// A BadLine result keeps its text as built here.
EditScript::Result Bad(const std::string& why) {
    return {EditScript::Outcome::BadLine, why, {}};
}
// Refusals often carry the program's own message texts, such as those in EditCommands, so they
// pass through TextTrim::WithoutLineEnds first.
EditScript::Result Refused(const std::string& why) {
    return {EditScript::Outcome::Refused, TextTrim::WithoutLineEnds(why), {}};
}

std::string Shown(const std::string& text) {
    return ShownText::Quoted(text);
}

// The words of a line, split at spaces and tabs, each with where it stands in the line.
std::vector<EditScript::Word> SplitWords(const std::string& line) {
    std::vector<EditScript::Word> words;
    constexpr const char* kBlanks = " \t";
    for (std::size_t begin = line.find_first_not_of(kBlanks); begin != std::string::npos;) {
        // find_first_of returns npos for the last word, so std::min clamps the end to the line's
        // length. For example, "  set mem-1 3" gives "set" [2,5), "mem-1" [6,11) and "3" [12,13).
        const std::size_t end = std::min(line.find_first_of(kBlanks, begin), line.size());
        words.push_back({line.substr(begin, end - begin), begin, end});
        begin = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

// "field=value" words, a word without "=" continuing the value before it. A value is the line
// from its "=" to the end of its last word, so the spaces inside it stay as typed ("name=A  B").
bool GroupFields(const std::string& line, const std::vector<EditScript::Word>& words,
                 std::vector<std::pair<std::string, std::string>>& fields, std::string& error) {
    // Where the current value starts in the line. Continuation words take the value from here, not
    // from the word's own text.
    std::size_t valueBegin = 0;
    for (const EditScript::Word& word : words) {
        const std::size_t equals = word.text.find('=');
        if (equals == std::string::npos) {
            // A continuation word with no field before it, such as a leading "A" in "A name=B",
            // makes the whole line bad.
            if (fields.empty()) {
                error = Shown(word.text) + " is not FIELD=VALUE";
                return false;
            }
            // The value is cut again from the line each time, so it grows with each continuation.
            // For "name=A  B", the value runs from just after '=' to the end of "B" and keeps both
            // spaces.
            fields.back().second = line.substr(valueBegin, word.end - valueBegin);
            continue;
        }
        // Only the first '=' splits a word, so "name=A=B" sets name to "A=B". Any later word
        // holding '=' always starts a new field and can never continue a value. The pairs are
        // appended to what fields already holds.
        valueBegin = word.begin + equals + 1;
        fields.emplace_back(word.text.substr(0, equals), word.text.substr(equals + 1));
    }
    return true;
}

} // namespace

// A slot name is tried first. Only after that is the word read as a slot number.
std::optional<std::int16_t> EditScript::NodeOf(const std::string& name) {
    if (const std::optional<std::int16_t> slot = ChannelSlots::Named(name)) {
        return slot;
    }
    const std::optional<int> number = WholeNumber(name);
    // The number must name an existing slot, and that slot must be a list. Other slots give
    // nothing, just like unknown names.
    if (!number || *number < 0 || *number >= ChannelSlots::kCount) {
        return std::nullopt;
    }
    const auto slot = static_cast<std::int16_t>(*number);
    if (!ChannelSlots::At(slot).IsList()) {
        return std::nullopt;
    }
    return slot;
}

// The word is split at commas. Each part is either N or N-M, and its rows are appended in the
// order written. Duplicates are kept: "3,3" gives two rows, and "1,3,5-7" with count 10 gives
// {1,3,5,6,7}.
std::optional<std::vector<std::int16_t>> EditScript::RowsOf(const std::string& word,
                                                            std::int16_t count) {
    std::vector<std::int16_t> rows;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = word.find(',', start);
        const std::string part =
            word.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // The dash is searched for after the comma split, so each range stands alone. "-3" reads
        // its first number from "" and fails, and "3-5-7" fails because "5-7" is not a whole
        // number.
        const std::size_t dash = part.find('-');
        const std::optional<int> first = WholeNumber(part.substr(0, dash));
        const std::optional<int> last =
            dash == std::string::npos ? first : WholeNumber(part.substr(dash + 1));
        // Any empty, reversed or out-of-range part rejects the whole word. A trailing comma in
        // "3," leaves an empty part, and with count 0 every word is rejected.
        if (!first || !last || *first < 0 || *first > *last || *last >= count) {
            return std::nullopt;
        }
        for (int row = *first; row <= *last; ++row) {
            rows.push_back(static_cast<std::int16_t>(row));
        }
        if (comma == std::string::npos) {
            return rows;
        }
        start = comma + 1;
    }
}

EditScript::Result EditScript::Run(clsRig_Master& master, const std::string& line) {
    const std::vector<Word> words = SplitWords(line);
    // Every command needs at least a command word, a node word and one more word. For sort, that
    // third word is the key.
    if (words.size() < 3) {
        return Bad("an operation is \"COMMAND NODE ROW\"");
    }
    const std::string& command = words[0].text;
    static const std::vector<std::string> kCommands = {
        "edit", "copy", "paste", "clear", "delete", "insert", "set", "move", "sort", "unbank"};
    if (std::find(kCommands.begin(), kCommands.end(), command) == kCommands.end()) {
        return Bad("unknown operation " + Shown(command));
    }
    const std::optional<std::int16_t> node = NodeOf(words[1].text);
    if (!node) {
        return Bad(Shown(words[1].text) + " is not a channel list");
    }
    // The number of rows is that of the node's list, taken from its first row. It bounds every row
    // number in the word.
    const std::int16_t count = ChannelRef{*node, 0}.Rows();
    // A sort names its key before its rows, which it may leave out.
    const std::size_t rowsWord = command == "sort" ? 3 : 2;
    // This whole-list default is used only by a sort line of exactly three words. Every other
    // command reaches the next check with a rows word present.
    ChannelRows rows = ChannelRows::All(*node);
    if (rowsWord < words.size()) {
        const std::optional<std::vector<std::int16_t>> list = RowsOf(words[rowsWord].text, count);
        if (!list) {
            return Bad("row " + Shown(words[rowsWord].text) + " is not one of the " +
                       std::to_string(count) + " rows of " + ChannelSlots::At(*node).name);
        }
        rows = ChannelRows::Of(*node, *list);
        // Several ranges are one word; a second ROWS word is refused, never ignored.
        if (rowsWord + 1 < words.size() && RowsOf(words[rowsWord + 1].text, count)) {
            return Bad(Shown(words[rowsWord + 1].text) +
                       " is a second ROWS; give all the rows in one word, " +
                       Shown(words[rowsWord].text + "," + words[rowsWord + 1].text) +
                       (command == "sort"
                            ? " (sorted together), or sort each range in an operation of its own"
                            : ""));
        }
    }
    // The words after ROWS (clamped when there are none) become rest: the field words, the
    // direction, or for sort nothing at all.
    std::vector<Word> rest(words.begin() +
                               static_cast<std::ptrdiff_t>(std::min(rowsWord + 1, words.size())),
                           words.end());
    if (command == "sort") {
        if (!rest.empty()) {
            return Bad("sort takes its key and one ROWS, not " + Shown(rest.front().text));
        }
        // For sort, rest is replaced by the key word, so RunOnRows can always read rest[0].
        rest = {words[2]};
    }
    const bool oneRow = command == "edit" || command == "insert" || command == "paste";
    // Exact-count check: "3,3" is two rows and is refused here, even though both are the same row.
    if (oneRow && rows.rows.size() != 1) {
        return Bad(command + " works on one ROW");
    }
    return RunOnRows(master, command, rows, line, rest);
}

EditScript::Result EditScript::RunOnRows(clsRig_Master& master, const std::string& command,
                                         const ChannelRows& rows, const std::string& line,
                                         const std::vector<Word>& rest) {
    const ChannelRef at = rows.First();
    // The enables are computed once for the whole selection, before any command runs, and each
    // branch below checks only the flag it needs.
    const EditCommands::SelectionEnables on = commands_.EnablesFor(master, rows);
    // The wording follows the number of selected rows. Duplicates count, so "3,3" says "these
    // rows".
    const auto refuse = [&](const std::string& what) {
        return Refused(what + " is not available on " +
                       (rows.rows.size() == 1 ? "this row" : "these rows"));
    };
    if (command == "edit") {
        return on.edit.editMemory ? RunEdit(master, at, line, rest) : refuse(command);
    }
    if (command == "set") {
        return on.setField ? RunSet(master, rows, line, rest) : refuse(command);
    }
    if (command == "move") {
        // Exactly one word must follow ROWS. "move mem-1 3 up down" is a bad line, not a move up.
        const std::string direction = rest.size() == 1 ? rest[0].text : std::string();
        if (direction != "up" && direction != "down") {
            return Bad("move takes up or down after its rows");
        }
        // A move is not checked against the moveUp/moveDown enables. Whatever MoveRows returns
        // decides it, and false becomes a refusal such as "move up is not available on this row".
        return ChannelOrder::MoveRows(master, rows,
                                      direction == "up" ? ChannelOrder::Direction::Up
                                                        : ChannelOrder::Direction::Down)
                   ? Result{}
                   : refuse("move " + direction);
    }
    if (command == "sort") {
        static const std::vector<std::pair<std::string, ChannelOrder::SortKey>> kKeys = {
            {"freq", ChannelOrder::SortKey::Frequency},
            {"name", ChannelOrder::SortKey::Name},
            {"tone", ChannelOrder::SortKey::Tone}};
        // The key is checked before the enable, so an unknown key is a bad line even where sort is
        // not available. A known key runs as Done whether or not the order changed.
        for (const auto& [name, key] : kKeys) {
            if (name == rest[0].text) {
                if (!on.sort) {
                    return refuse(command);
                }
                static_cast<void>(ChannelOrder::SortRows(master, rows, key));
                return {};
            }
        }
        return Bad("sort takes freq, name or tone");
    }
    // Copy, paste, insert, clear, delete and unbank take nothing after ROWS.
    if (!rest.empty()) {
        return Bad(command + " takes no fields");
    }
    if (command == "copy") {
        if (!on.edit.copy) {
            return refuse(command);
        }
        commands_.CopyRows(master, rows);
        return {};
    }
    if (command == "paste") {
        return on.edit.paste ? RunPaste(master, at) : refuse(command);
    }
    if (command == "insert") {
        if (!on.edit.insert) {
            return refuse(command);
        }
        // Insert can be enabled and still be refused when the last row is in use. That case
        // returns the program's own message, not the generic wording.
        if (EditCommands::InsertRefused(master, at)) {
            return Refused(EditCommands::kMsgLastNotBlank);
        }
        static_cast<void>(EditCommands::Insert(master, at));
        return {};
    }
    // Run has already narrowed the command list, so by this point anything other than clear and
    // delete is unbank.
    const bool enabled = command == "clear"    ? on.edit.clear
                         : command == "delete" ? on.edit.del
                                               : on.removeFromBank;
    if (!enabled) {
        return refuse(command);
    }
    if (command == "clear") {
        static_cast<void>(EditCommands::ClearRows(master, rows));
    } else if (command == "delete") {
        static_cast<void>(EditCommands::DeleteRows(master, rows));
    } else {
        static_cast<void>(EditCommands::RemoveFromBank(master, rows));
    }
    return {};
}

EditScript::Result EditScript::RunPaste(clsRig_Master& master, ChannelRef at) {
    const EditCommands::PasteOutcome outcome = commands_.PasteRows(master, at);
    Result result;
    // Only the counts are reported. The outcome's changed flag is not used, so a paste that fills
    // no row is still Done, with notes.
    if (outcome.notFitting > 0) {
        result.notes.push_back(std::to_string(outcome.notFitting) +
                               " copied row(s) did not fit below the end of " + at.Slot().name +
                               "; left out");
    }
    if (outcome.skipped > 0) {
        result.notes.push_back(std::to_string(outcome.skipped) +
                               " row(s) do not take the copied channel; left as they were");
    }
    return result;
}

EditScript::Result EditScript::RunSet(clsRig_Master& master, const ChannelRows& rows,
                                      const std::string& line, const std::vector<Word>& words) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string error;
    // Unlike an edit, a set with no FIELD=VALUE is a bad line.
    if (!GroupFields(line, words, fields, error)) {
        return Bad(error);
    }
    if (fields.empty()) {
        return Bad("set needs FIELD=VALUE");
    }
    std::vector<ChannelSetField::Assignment> assignments;
    // Every name is checked before Apply, so one unknown field rejects the whole line before any
    // row is touched.
    for (const auto& [name, value] : fields) {
        const std::optional<F::Field> field = FieldNamed(name);
        if (!field) {
            return Bad("unknown field " + Shown(name));
        }
        assignments.push_back({*field, value});
    }
    // A refusal from Apply is returned alone; any notes it gathered are dropped.
    const ChannelSetField::Result applied = ChannelSetField::Apply(master, rows, assignments);
    if (!applied.refusal.empty()) {
        return Refused(applied.refusal);
    }
    Result result;
    for (const ChannelSetField::RowNote& note : applied.notTaken) {
        result.notes.push_back(note.text);
    }
    if (applied.blankRows > 0) {
        result.notes.push_back(ChannelSetField::BlankRowsText(applied.blankRows));
    }
    // Whether that is a refusal depends on the rest of the script: the caller decides.
    result.changedNothing = !applied.changed && !result.notes.empty();
    return result;
}

EditScript::Result EditScript::RunEdit(clsRig_Master& master, ChannelRef at,
                                       const std::string& line, const std::vector<Word>& words) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string error;
    // An edit may carry no fields at all. In that case the dialog's unchanged work copy goes
    // straight to OK.
    if (!GroupFields(line, words, fields, error)) {
        return Bad(error);
    }
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, at, refusal);
    if (!session) {
        return Refused(refusal);
    }
    EditChForm form(master, at);
    form.Reset(session->workCopy, session->newChNo, session->selectChEnable);
    // Fields are applied in the order written, so a field named twice keeps its last value.
    for (const auto& [name, value] : fields) {
        const std::optional<F::Field> field = FieldNamed(name);
        if (!field) {
            return Bad("unknown field " + Shown(name));
        }
        if (!form.Exists(*field)) {
            return Refused("the Edit Memory dialog has no " + name + " on this list");
        }
        // A text field takes the value as typed. A list field must match a text its list offers,
        // or the edit is refused.
        if (F::IsTextField(*field)) {
            form.setText(*field, value);
        } else if (!form.SelectText(*field, value)) {
            return Refused(name + " offers no " + Shown(value) + " for this channel");
        }
    }
    Result result;
    // The bank-channel and Select CH readings are collected before OK, each labelled with its
    // script name, for example "bankch …".
    for (const F::Field field : {F::kBankCh, F::kSelectCh}) {
        if (const std::string note = form.ReadingNote(field); !note.empty()) {
            result.notes.push_back(FieldName(field) + " " + note);
        }
    }
    // A refused OK returns only the form's message, and the reading notes gathered above are
    // dropped.
    if (form.Ok() == EditChForm::OkResult::Refused) {
        return Refused(form.Message());
    }
    // FinishEdit's boolean is not used: an accepted edit is Done even when it changes nothing.
    static_cast<void>(EditCommands::FinishEdit(master, at, form.Channel(), form.WriteChNo()));
    return result;
}
