// Writes the reminder sounds the program ships with into the folder named by
// its one argument: short tones synthesised here, as 16-bit PCM mono wave
// files at 22,050 samples a second. "messenger.wav" and "digitalhorn.wav" are
// the defaults of a new profile; the others are there for the user to choose.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr int samplerate = 22050;
constexpr double pi = 3.14159265358979323846;
constexpr double peaklevel = 0.8; // of full scale, so nothing clips

using samples = std::vector<double>;

samples silence(double seconds)
{
    return samples(std::size_t(seconds * samplerate), 0.0);
}

// Adds a struck tone at a time: partials as (frequency ratio, level), each
// fading exponentially with its own decay time (seconds to fall to 1/e);
// higher partials fade faster, as in a bell or a bar.
struct partial {
    double ratio;
    double level;
    double decay;
};

void strike(samples &out, double at, double frequency, double length, const std::vector<partial> &partials,
            double level = 1.0)
{
    const std::size_t start = std::size_t(at * samplerate);
    const std::size_t count = std::size_t(length * samplerate);
    if (out.size() < start + count)
        out.resize(start + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / samplerate;
        // A 4 ms attack keeps the start free of clicks.
        const double attack = std::min(1.0, t / 0.004);
        double value = 0;
        for (const partial &p : partials)
            value += p.level * std::exp(-t / p.decay) * std::sin(2 * pi * frequency * p.ratio * t);
        out[start + i] += level * attack * value;
    }
}

// A held tone with a flat top: for the horn and the beeps. Odd harmonics give
// the bright, reedy colour; the edges are shaped so they do not click.
void hold(samples &out, double at, double frequency, double length, int harmonics, double level = 1.0)
{
    const std::size_t start = std::size_t(at * samplerate);
    const std::size_t count = std::size_t(length * samplerate);
    if (out.size() < start + count)
        out.resize(start + count, 0.0);
    const double edge = 0.012;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / samplerate;
        const double envelope = std::min({1.0, t / edge, (length - t) / edge});
        double value = 0;
        for (int h = 1; h <= harmonics; h += 2)
            value += std::sin(2 * pi * frequency * h * t) / h;
        out[start + i] += level * envelope * value;
    }
}

// Scales the sound to the peak level and fades out its last 30 ms.
void finish(samples &out)
{
    double peak = 0;
    for (double v : out)
        peak = std::max(peak, std::fabs(v));
    const double gain = peak > 0 ? peaklevel / peak : 0;
    const std::size_t fade = std::min(out.size(), std::size_t(0.03 * samplerate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= gain;
        const std::size_t fromend = out.size() - i;
        if (fromend <= fade)
            out[i] *= double(fromend - 1) / double(fade);
    }
}

void putlittle(std::ofstream &file, std::uint32_t value, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        file.put(char((value >> (8 * b)) & 0xFF));
}

bool writewave(const std::string &path, samples sound)
{
    finish(sound);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    const std::uint32_t databytes = std::uint32_t(sound.size() * 2);
    file.write("RIFF", 4);
    putlittle(file, 36 + databytes, 4);
    file.write("WAVE", 4);
    file.write("fmt ", 4);
    putlittle(file, 16, 4); // size of the format chunk
    putlittle(file, 1, 2);  // PCM
    putlittle(file, 1, 2);  // mono
    putlittle(file, samplerate, 4);
    putlittle(file, samplerate * 2, 4); // bytes a second
    putlittle(file, 2, 2);              // bytes a sample frame
    putlittle(file, 16, 2);             // bits a sample
    file.write("data", 4);
    putlittle(file, databytes, 4);
    for (double v : sound) {
        const long value = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putlittle(file, std::uint32_t(std::uint16_t(std::int16_t(value))), 2);
    }
    return bool(file.flush());
}

const std::vector<partial> bell = {{1.0, 1.0, 0.55}, {2.0, 0.35, 0.3}, {3.01, 0.12, 0.18}, {4.2, 0.05, 0.1}};
const std::vector<partial> glass = {{1.0, 1.0, 0.35}, {2.76, 0.3, 0.15}, {5.4, 0.1, 0.07}};
const std::vector<partial> bar = {{1.0, 1.0, 0.22}, {3.93, 0.25, 0.05}, {9.5, 0.05, 0.02}};
const std::vector<partial> church = {{0.5, 0.4, 1.2}, {1.0, 1.0, 0.9},   {1.19, 0.35, 0.7},
                                     {2.0, 0.3, 0.5}, {2.74, 0.15, 0.3}, {5.4, 0.05, 0.12}};

// Two rising bell notes: a friendly "a message for you".
samples messenger()
{
    samples out = silence(1.3);
    strike(out, 0.00, 659.25, 1.0, bell);       // E5
    strike(out, 0.22, 987.77, 1.08, bell, 0.9); // B5
    return out;
}

// Three insistent two-tone blasts: the urgent sound.
samples digitalhorn()
{
    samples out = silence(1.25);
    for (int blast = 0; blast < 3; ++blast) {
        const double at = blast * 0.4;
        hold(out, at, 880.0, 0.16, 7);
        hold(out, at + 0.16, 1174.66, 0.16, 7);
    }
    return out;
}

// A rising major arpeggio on glass.
samples chime()
{
    samples out = silence(1.4);
    const double notes[] = {783.99, 987.77, 1174.66, 1567.98}; // G5 B5 D6 G6
    for (int n = 0; n < 4; ++n)
        strike(out, n * 0.14, notes[n], 1.4 - n * 0.14, glass, 1.0 - n * 0.1);
    return out;
}

// One deep bell stroke that rings out.
samples softbell()
{
    samples out = silence(2.2);
    strike(out, 0.0, 392.0, 2.2, church); // G4
    return out;
}

// Two short clean beeps: for the countdown timer.
samples doublebeep()
{
    samples out = silence(0.55);
    hold(out, 0.0, 1046.5, 0.12, 1);
    hold(out, 0.22, 1046.5, 0.12, 1);
    return out;
}

// A little pentatonic figure on a wooden bar.
samples marimba()
{
    samples out = silence(1.3);
    const double notes[] = {523.25, 659.25, 783.99, 659.25, 1046.5}; // C5 E5 G5 E5 C6
    for (int n = 0; n < 5; ++n)
        strike(out, n * 0.15, notes[n], 0.6, bar, n == 4 ? 1.0 : 0.8);
    return out;
}

struct sounddefinition {
    const char *name;
    samples (*make)();
};

const sounddefinition sounds[] = {
    {"messenger.wav", messenger}, {"digitalhorn.wav", digitalhorn}, {"chime.wav", chime},
    {"softbell.wav", softbell},   {"doublebeep.wav", doublebeep},   {"marimba.wav", marimba},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sounds folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const sounddefinition &sound : sounds) {
        const std::string path = folder + "/" + sound.name;
        if (!writewave(path, sound.make())) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
