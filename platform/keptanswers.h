#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

// Answers worked out once and kept by a key for the next time they are
// asked. Past the limit they all start over, so keys that keep changing (a
// clock's time, a row edited) cost memory only up to the limit.
template <typename answer, std::size_t limit> class keptanswers
{
  public:
    answer *find(const std::string &key)
    {
        const auto found = answers.find(key);
        return found == answers.end() ? nullptr : &found->second;
    }
    answer &keep(std::string key, answer kept)
    {
        if (answers.size() >= limit)
            answers.clear();
        return answers.insert_or_assign(std::move(key), std::move(kept)).first->second;
    }
    void clear()
    {
        answers.clear();
    }

  private:
    std::unordered_map<std::string, answer> answers;
};
