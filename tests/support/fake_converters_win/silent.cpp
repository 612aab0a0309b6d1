// Writes nothing and ends.
int main() {
  return 0;
}
