/*
 * Keeps the accounts and their saved progress in SQLite. A name is stored twice, as typed and as a
 * folded key; uniqueness and search use the key, so whatever changes the name must write both.
 * Broken rules leave as an ApiRefusal. A retired account keeps its row, so Get still finds it, but
 * Require, the search and the rankings pass over it.
 */
#include "server/AccountTable.h"

#include <algorithm>
#include <locale>

#include <fmt/core.h>

#include "base/Text.h"
#include "server/ApiMessage.h"

namespace glintfall {
namespace {

constexpr std::size_t MinNameLength = 2;
constexpr std::size_t MaxNameLength = 24;

/// The form in which names are compared. SQLite's own folding knows ASCII only.
std::string NameKey(const std::string& name) {
    // Built once, on the first call; std::locale throws if the system does not have this locale.
    static const std::locale unicode("C.UTF-8");
    std::u32string characters = DecodeUtf8(name);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(std::tolower(static_cast<wchar_t>(character), unicode));
    }
    return EncodeUtf8(characters);
}

void CheckName(const std::string& name) {
    // Counted in characters, not bytes: "Zoë" has 3, though it takes 4 bytes in UTF-8. Both limits
    // are themselves allowed.
    const std::u32string characters = DecodeUtf8(name);
    if (characters.size() < MinNameLength || characters.size() > MaxNameLength) {
        throw ApiRefusal(ApiStatus::BadRequest, "username_length");
    }
    // Refuses control characters such as tabs and line breaks; the space itself passes.
    if (std::ranges::any_of(characters, [](char32_t character) { return character < U' '; })) {
        throw ApiRefusal::BadRequest();
    }
}

}  // namespace

int AccountTable::Create(ServerTime now) {
    // The row comes first because the default name is made from its id.
    const int id = _database.Insert("INSERT INTO accounts (created_at, pushed_at) VALUES (?1, ?1)", now);
    std::string name = fmt::format("Player{}", id);
    // Another player may have taken the default name by renaming. For id 7 the tries are Player7,
    // Player7-2, Player7-3 and so on, until one is free.
    for (int attempt = 2; OwnerOfName(name); ++attempt) {
        name = fmt::format("Player{}-{}", id, attempt);
    }
    Rename(id, name);
    return id;
}

AccountRow AccountTable::Get(int id) {
    SqlRows row = _database.Select("SELECT * FROM accounts WHERE id = ?", id);
    if (!row.Next()) {
        throw ApiRefusal::NotFound();
    }
    return {
        .id = id,
        .name = row["name"].getString(),
        .avatar = row["avatar"].getInt(),
        .coins = row["coins"].getInt(),
        .currentLevel = row["current_level"].getInt(),
        .social = {row["social_id"].getString(), row["social_image"].getString(),
                   row["social_name"].getString()},
        .score = row["score"].getInt(),
        .topScore = row["top_score"].getInt(),
        .gamesPlayed = row["games_played"].getInt(),
        .gamesWon = row["games_won"].getInt(),
        .retired = row["retired"].getInt() != 0,
        .createdAt = row["created_at"].getInt64(),
        .pushedAt = row["pushed_at"].getInt64(),
    };
}

AccountRow AccountTable::Require(int id) {
    AccountRow account = Get(id);
    if (account.retired) {
        throw ApiRefusal::NotFound();
    }
    return account;
}

SavedProgress AccountTable::ProgressOf(int id) {
    SqlRows row = _database.Select("SELECT extra_data, level_data FROM progress WHERE account = ?", id);
    // An account that has never pushed a profile has no row here and gets two empty texts.
    if (!row.Next()) {
        return {};
    }
    return {row["extra_data"].getString(), row["level_data"].getString()};
}

std::optional<int> AccountTable::OwnerOfSocialId(const std::string& socialId) {
    return _database.SelectNumber("SELECT id FROM accounts WHERE social_id = ?", socialId);
}

void AccountTable::Rename(int id, const std::string& name) {
    CheckName(name);
    // A free name falls back to the caller's own id, so it passes like a name the account already
    // holds. That lets players change just the case of their own name.
    if (OwnerOfName(name).value_or(id) != id) {
        throw ApiRefusal(ApiStatus::Conflict, "username_taken");
    }
    _database.Execute("UPDATE accounts SET name = ?1, name_key = ?2 WHERE id = ?3 AND name != ?1", name,
                      NameKey(name), id);
}

void AccountTable::SaveProfile(int id, const PushedProfile& profile, ServerTime now) {
    _database.Execute(
        "UPDATE accounts SET avatar = ?, coins = ?, current_level = ?, pushed_at = ? WHERE id = ?",
        profile.avatar, profile.coins, profile.currentLevel, now, id);
    // An update, unlike a REPLACE, lets SQLite skip the pages that have not changed.
    _database.Execute(
        "INSERT INTO progress VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET extra_data = ?2, level_data = ?3",
        id, profile.progress.extraData, profile.progress.levelData);
}

void AccountTable::Link(int id, const SocialLink& social) {
    // The WHERE clause skips the write when nothing differs. An account without a link holds NULL
    // as its social id, and comparing with NULL could give NULL instead of true, which would skip
    // its first link; ifnull prevents that.
    _database.Execute(
        "UPDATE accounts SET social_id = nullif(?1, ''), social_image = ?2, social_name = ?3 "
        "WHERE id = ?4 AND (ifnull(social_id, ''), social_image, social_name) != (?1, ?2, ?3)",
        social.id, social.imageUrl, social.name, id);
}

void AccountTable::CountGame(int id, int points, bool won) {
    // SQLite computes every right-hand side from the old row, so both maxima start from the same
    // score. With score 100, top 110 and 20 points, both become 120; with score 30 and -50 points,
    // score stops at 0 and the top stays.
    _database.Execute(
        "UPDATE accounts SET score = max(0, score + ?1), top_score = max(top_score, score + ?1), "
        "games_played = games_played + 1, games_won = games_won + ?2 WHERE id = ?3",
        points, won, id);
}

void AccountTable::Retire(int id) {
    Link(id, {});
    // A NULL key equals nothing and lies in no range, so the name is free again and the search
    // cannot find it. The name column stays, for the games that still show it.
    _database.Execute("UPDATE accounts SET retired = 1, name_key = NULL WHERE id = ?", id);
}

std::vector<int> AccountTable::Search(const std::string& text) {
    constexpr int MaxHits = 50;
    const std::string key = NameKey(text);
    if (key.empty()) {
        return {};
    }
    // No UTF-8 text holds this byte, so it sorts after every name that begins with the key.
    const std::string endOfKey = key + '\xff';

    // A range instead of LIKE, which would read % and _ in the text as wildcards.
    std::vector<int> hits = _database.SelectNumbers(
        "SELECT id FROM accounts WHERE name_key >= ? AND name_key < ? ORDER BY name_key LIMIT ?", key,
        endOfKey, MaxHits);
    // instr counts from 1 and gives the first match, so names that begin with the key give 1 and
    // are not listed twice: for "anna", "joanna" gives 3. The limit is what the first query left
    // over, 0 after 50 hits.
    const std::vector<int> others = _database.SelectNumbers(
        "SELECT id FROM accounts WHERE instr(name_key, ?) > 1 ORDER BY name_key LIMIT ?", key,
        MaxHits - static_cast<int>(hits.size()));
    hits.insert(hits.end(), others.begin(), others.end());
    return hits;
}

std::vector<int> AccountTable::TopOf(const ServerTier& tier) {
    constexpr int Length = 100;
    return _database.SelectNumbers(
        "SELECT id FROM accounts WHERE retired = 0 AND score BETWEEN ? AND ? ORDER BY score DESC, id LIMIT ?",
        tier.minScore, tier.maxScore, Length);
}

int AccountTable::PlaceOf(const AccountRow& account) {
    // Counts who stands ahead in the order of TopOf: higher scores up to the tier's maximum, then
    // equal scores with a lower id. With 4 higher scores and 1 older account of equal score, 5 are
    // ahead and the place is 6.
    const auto ahead = _database.SelectNumber(
        "SELECT (SELECT count(*) FROM accounts WHERE retired = 0 AND score > ?1 AND score <= ?2) + "
        "(SELECT count(*) FROM accounts WHERE retired = 0 AND score = ?1 AND id < ?3)",
        account.score, ServerTiers[TierOfScore(account.score)].maxScore, account.id);
    return ahead.value_or(0) + 1;
}

std::optional<int> AccountTable::OwnerOfName(const std::string& name) {
    return _database.SelectNumber("SELECT id FROM accounts WHERE name_key = ?", NameKey(name));
}

}  // namespace glintfall
