#include "data/files/FailedSaves.h"

#include "data/files/File.h"
#include "framework/base/ITextSource.h"
#include "platform/engine/Stage.h"

namespace {

/// By what, then by fault.
constexpr const char* TextKeys[][2] = {{"save_failed_progress_full", "save_failed_progress_folder"},
                                       {"save_failed_wallet_full", "save_failed_wallet_folder"}};

} // namespace

bool FailedSaves::Write(What what, const QString& path, const QByteArray& bytes)
{
    std::map<QString, Files::WriteFault>& failing = _failing.at(static_cast<size_t>(what));
    Files::WriteFault fault = Files::WriteFault::NotWritable;
    if (File::TryWriteAllBytes(path, bytes, &fault)) {
        failing.erase(path);
        return true;
    }
    // Saves come at every move and every coin, and the player need hear of it only once.
    const bool isKnown = std::ranges::any_of(failing, [fault](const auto& each) { return each.second == fault; });
    failing[path] = fault;
    if (auto* stage = TryResolve<Stage>(); stage && !isKnown)
        stage->ShowToast(TextOf(what, fault), /*isLong=*/true);
    return false;
}

void FailedSaves::Forget(const QString& path)
{
    for (auto& files : _failing)
        files.erase(path);
}

bool FailedSaves::IsFailing() const
{
    return std::ranges::any_of(_failing, [](const auto& files) { return !files.empty(); });
}

QString FailedSaves::Claim(const QString& savedText) const
{
    for (size_t what = 0; what < _failing.size(); ++what) {
        if (!_failing[what].empty())
            return TextOf(static_cast<What>(what), _failing[what].begin()->second);
    }
    return savedText;
}

QString FailedSaves::TextOf(What what, Files::WriteFault fault)
{
    const char* key = TextKeys[static_cast<size_t>(what)][static_cast<size_t>(fault)];
    const auto* texts = TryResolve<ITextSource>();
    return texts ? texts->GetString(key) : QString(key);
}
