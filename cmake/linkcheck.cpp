// Links one folder's library whole with only the libraries it declares: a use
// of anything above it is an undefined symbol, so the build fails.
int main()
{
    return 0;
}
